// The task scheduler of Windows through its COM interfaces (Task Scheduler 1.0). Every call initialises COM
// on its thread for its own length and creates the scheduler afresh, so no interface outlives a call.
#pragma once

#include "platform/scheduler.h"

namespace tavrix {

class Win32Scheduler : public Scheduler {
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
    std::string CurrentUserName() override;
    bool AccountsApply() override;
    std::int32_t LastErrorCode() override;
    std::string ErrorMessageText(std::int32_t code) override;
};

}  // namespace tavrix
