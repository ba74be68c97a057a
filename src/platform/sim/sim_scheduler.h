// The job store of the simulated desktop: jobs kept in a list in the order they were made, with the run
// times and scheduler texts a test gives them. Like Wine's scheduler it describes no trigger itself unless a
// test gives it a text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scheduler.h"

namespace tavrix {

class SimScheduler : public Scheduler {
  public:
    std::int32_t Exists(const std::string& job) override;
    std::int32_t Delete(const std::string& job) override;
    std::int32_t Create(const std::string& job, const JobSettings& settings,
                        const std::string& password) override;
    JobReading Read(const std::string& job) override;
    bool ListJobs(std::vector<std::vector<std::string>>& batches) override;
    SystemTime NextRunTime(const std::string& job) override;
    SystemTime LastRunTime(const std::string& job) override;
    std::int32_t TriggerText(const std::string& job, int index, std::string& text) override;
    std::int32_t Edit(const std::string& job, WindowId owner) override;
    std::string CurrentUserName() override { return userName_; }
    bool AccountsApply() override { return accountsApply_; }
    std::int32_t LastErrorCode() override { return lastError_; }
    std::string ErrorMessageText(std::int32_t code) override;

    // Test control.
    struct Job {
        std::string name;
        JobSettings settings;
        std::string password;
        SystemTime nextRun;
        SystemTime lastRun;
        std::vector<std::string> triggerTexts;  // the scheduler's own texts; none by default
        int edits = 0;
    };
    const Job* Find(const std::string& job) const;
    Job* Find(const std::string& job);
    const std::vector<Job>& Jobs() const { return jobs_; }
    void SetUserName(std::string name) { userName_ = std::move(name); }
    void SetAccountsApply(bool apply) { accountsApply_ = apply; }
    // The next Create fails with `status`, setting the system's last error to `lastError`.
    void FailNextCreate(std::int32_t status, std::int32_t lastError) {
        createFailure_ = status;
        lastError_ = lastError;
    }
    void FailList(bool fail) { failList_ = fail; }
    // Reading that job fails at once, as a damaged job file does.
    void FailRead(const std::string& job) { unreadable_.push_back(job); }
    int CreateCalls() const { return createCalls_; }
    int ExistsCalls() const { return existsCalls_; }

  private:
    std::vector<Job> jobs_;
    std::string userName_ = "tester";
    bool accountsApply_ = true;
    std::int32_t lastError_ = 0;
    std::optional<std::int32_t> createFailure_;
    bool failList_ = false;
    std::vector<std::string> unreadable_;
    int createCalls_ = 0;
    int existsCalls_ = 0;
};

}  // namespace tavrix
