#include "platform/sim/sim_scheduler.h"

#include <algorithm>

#include "base/ascii_case.h"

namespace tavrix {

const SimScheduler::Job* SimScheduler::Find(const std::string& job) const {
    for (const Job& j : jobs_) {
        if (EqualsIgnoringAsciiCase(j.name, job)) return &j;
    }
    return nullptr;
}

SimScheduler::Job* SimScheduler::Find(const std::string& job) {
    return const_cast<Job*>(static_cast<const SimScheduler*>(this)->Find(job));
}

std::int32_t SimScheduler::Exists(const std::string& job) {
    ++existsCalls_;
    return Find(job) ? sched_status::kOk : sched_status::kFileNotFound;
}

std::int32_t SimScheduler::Delete(const std::string& job) {
    const auto it = std::find_if(jobs_.begin(), jobs_.end(),
                                 [&](const Job& j) { return EqualsIgnoringAsciiCase(j.name, job); });
    if (it == jobs_.end()) return sched_status::kFileNotFound;
    jobs_.erase(it);
    return sched_status::kOk;
}

std::int32_t SimScheduler::Create(const std::string& job, const JobSettings& settings,
                                  const std::string& password) {
    ++createCalls_;
    if (createFailure_) {
        const std::int32_t status = *createFailure_;
        createFailure_.reset();
        return status;
    }
    if (Find(job)) return sched_status::kFileExists;
    jobs_.push_back({job, settings, password, {}, {}, {}, 0});
    return sched_status::kOk;
}

JobReading SimScheduler::Read(const std::string& job) {
    JobReading reading;
    const Job* found = Find(job);
    const bool unreadable = std::any_of(unreadable_.begin(), unreadable_.end(), [&](const std::string& name) {
        return EqualsIgnoringAsciiCase(name, job);
    });
    if (!found) {
        reading.openStatus = sched_status::kFileNotFound;
        return reading;
    }
    if (unreadable) {
        reading.openStatus = sched_status::kFail;
        return reading;
    }
    reading.openStatus = sched_status::kOk;
    reading.settings = found->settings;
    return reading;
}

bool SimScheduler::ListJobs(std::vector<std::vector<std::string>>& batches) {
    batches.clear();
    if (failList_) return false;
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        if (i % 5 == 0) batches.emplace_back();
        batches.back().push_back(jobs_[i].name);
    }
    return true;
}

SystemTime SimScheduler::NextRunTime(const std::string& job) {
    const Job* found = Find(job);
    return found ? found->nextRun : SystemTime{};
}

SystemTime SimScheduler::LastRunTime(const std::string& job) {
    const Job* found = Find(job);
    return found ? found->lastRun : SystemTime{};
}

std::int32_t SimScheduler::TriggerText(const std::string& job, int index, std::string& text) {
    text.clear();
    const Job* found = Find(job);
    if (!found) return sched_status::kFileNotFound;
    if (index < 0 || static_cast<std::size_t>(index) >= found->triggerTexts.size())
        return sched_status::kNotImplemented;
    text = found->triggerTexts[static_cast<std::size_t>(index)];
    return sched_status::kOk;
}

std::int32_t SimScheduler::Edit(const std::string& job, WindowId) {
    Job* found = Find(job);
    if (!found) return sched_status::kFileNotFound;
    ++found->edits;
    return sched_status::kOk;
}

std::string SimScheduler::ErrorMessageText(std::int32_t code) {
    return code == 0 ? "The operation completed successfully." : "Simulated failure.";
}

}  // namespace tavrix
