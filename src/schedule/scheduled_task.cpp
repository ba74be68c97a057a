#include "schedule/scheduled_task.h"

#include <cstdio>

#include "base/code_page_1252.h"
#include "schedule/schedule_texts.h"

namespace tavrix {

void WriteDiagnosticToStdout(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

std::string ScheduledJobName(const std::string& robotName) {
    return "Tavrix_" + robotName + ".job";
}

std::string ScheduledJobParameters(const std::string& robotName) {
    return "-a " + robotName;
}

bool JobRunsRobot(const std::string& parameters, const std::string& robotName) {
    if (parameters.size() < 3) return false;
    return LowerCase1252(parameters.substr(3)) == LowerCase1252(robotName);
}

CScheduledTask::CScheduledTask(Scheduler& scheduler, ScheduleDiagnostics diagnostics)
    : ntPlatform(scheduler.AccountsApply()), scheduler_(&scheduler), diagnostics_(std::move(diagnostics)) {}

void CScheduledTask::Diagnose(const char* what, std::int32_t status, bool withCode) {
    if (!diagnostics_) return;
    std::string line = std::string("Failed calling ") + what;
    if (withCode) {
        char code[32];
        std::snprintf(code, sizeof(code), "; error = 0x%x\n", static_cast<unsigned>(status));
        line += code;
    }
    diagnostics_(line);
}

std::int32_t CScheduledTask::Save(const std::string& job, bool failIfExists, bool keepAccount) {
    if (job.empty() || applicationName.empty()) return sched_status::kFail;
    if (scheduler_->Exists(job) == sched_status::kOk) {
        if (failIfExists) return sched_status::kFileExists;
        const std::int32_t deleted = scheduler_->Delete(job);
        if (deleted != sched_status::kOk) return deleted;
    }
    JobSettings settings;
    settings.applicationName = applicationName;
    settings.parameters = parameters;
    settings.workingDirectory = workingDirectory;
    std::string accountPassword;
    if (ntPlatform) {
        if (!accountName.empty()) {
            settings.accountName = accountName;
            accountPassword = password;
        } else if (!keepAccount) {
            // Nobody named: the job runs as whoever runs the program now, and only while they are logged on,
            // since no password is stored for them.
            settings.accountName = scheduler_->CurrentUserName();
            flags = job_flag::kRunOnlyIfLoggedOn;
        }
    }
    settings.comment = comment;
    settings.flags = flags | (ntPlatform ? job_flag::kInteractive : 0);
    settings.priority = priority;
    settings.maxRunTimeMs = maxRunTimeMs;
    if (idleWaitMinutes != 0) {
        settings.idleWaitMinutes = idleWaitMinutes;
        settings.idleDeadlineMinutes = idleDeadlineMinutes;
    }
    settings.triggers = triggers;
    for (TaskTrigger& trigger : settings.triggers) trigger.size = 48;
    return scheduler_->Create(job, settings, accountPassword);
}

void CScheduledTask::Load(const std::string& job) {
    const JobReading reading = scheduler_->Read(job);
    if (reading.openStatus != sched_status::kOk) {
        Diagnose("ITaskScheduler::Activate", reading.openStatus, true);
        return;
    }
    jobName = job;
    const JobSettings& s = reading.settings;
    applicationName = s.applicationName;
    comment = s.comment;
    accountName = s.accountName;
    parameters = s.parameters;
    workingDirectory = s.workingDirectory;
    flags = s.flags;
    priority = s.priority;
    maxRunTimeMs = s.maxRunTimeMs;
    idleWaitMinutes = s.idleWaitMinutes;
    idleDeadlineMinutes = s.idleDeadlineMinutes;
    loaded = true;
    if (reading.triggerCountStatus != sched_status::kOk) {
        Diagnose("ITask::GetTriggerCount", reading.triggerCountStatus, false);
        return;
    }
    triggers = s.triggers;
    switch (reading.triggerFailure) {
        case JobReading::TriggerFailure::None:
            break;
        case JobReading::TriggerFailure::GetTrigger:
            Diagnose("ITask::GetTrigger", reading.triggerStatus, false);
            break;
        case JobReading::TriggerFailure::GetTriggerRecord:
            Diagnose("ITaskTrigger::GetTrigger", reading.triggerStatus, false);
            break;
    }
}

std::string CScheduledTask::GetTriggerText(int index) {
    if (!loaded || index < 0 || static_cast<std::size_t>(index) >= triggers.size()) return {};
    std::string text;
    const std::int32_t status = scheduler_->TriggerText(jobName, index, text);
    if (status == sched_status::kOk && !text.empty()) return text;
    if (status != sched_status::kOk) Diagnose("ITask::GetTriggerString", status, true);
    return DescribeTrigger(triggers[static_cast<std::size_t>(index)]);
}

SystemTime CScheduledTask::GetNextRunTime() {
    return loaded ? scheduler_->NextRunTime(jobName) : SystemTime{};
}

SystemTime CScheduledTask::GetLastRunTime() {
    return loaded ? scheduler_->LastRunTime(jobName) : SystemTime{};
}

std::int32_t CScheduledTask::Edit(const std::string& job, WindowId owner) {
    return scheduler_->Edit(job, owner);
}

std::int32_t DeleteScheduledJob(Scheduler& scheduler, const std::string& job) {
    return scheduler.Delete(job);
}

bool CTaskScheduler::Enumerate(const std::string& programPath) {
    tasks_.clear();
    std::vector<std::vector<std::string>> batches;
    if (!scheduler_.ListJobs(batches)) return false;
    const std::string wanted = LowerCase1252(programPath);
    for (const std::vector<std::string>& batch : batches) {
        for (auto name = batch.rbegin(); name != batch.rend(); ++name) {
            CScheduledTask task(scheduler_, diagnostics_);
            task.Load(*name);
            if (task.loaded && LowerCase1252(task.applicationName) == wanted) tasks_.push_back(task);
        }
    }
    return true;
}

}  // namespace tavrix
