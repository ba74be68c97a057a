// The program's jobs in the operating system's task scheduler: one job, with its properties and triggers, and
// the list of the jobs that start this program. Status codes pass up unchanged; nothing here talks to the
// user. What goes wrong while reading is written as a diagnostic line for whoever watches standard output.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scheduler.h"

namespace tavrix {

// Receives the diagnostic lines; the default writes them to standard output.
using ScheduleDiagnostics = std::function<void(const std::string& line)>;
void WriteDiagnosticToStdout(const std::string& line);

inline constexpr std::uint32_t kDefaultJobFlags =
    job_flag::kDontStartIfOnBatteries | job_flag::kKillIfGoingOnBatteries;
inline constexpr std::uint32_t kNormalPriorityClass = 32;

// "Tavrix_" + robot + ".job", and the parameters "-a " + robot that make the program run that robot.
std::string ScheduledJobName(const std::string& robotName);
std::string ScheduledJobParameters(const std::string& robotName);
// Whether a job with these parameters runs that robot (letter case ignored).
bool JobRunsRobot(const std::string& parameters, const std::string& robotName);

class CScheduledTask {
  public:
    explicit CScheduledTask(Scheduler& scheduler, ScheduleDiagnostics diagnostics = WriteDiagnosticToStdout);

    void AddTrigger(const TaskTrigger& trigger) { triggers.push_back(trigger); }
    // Stores the task as a job of that name: 0 on success, else the status of the step that failed.
    // `failIfExists` keeps an existing job; otherwise it is replaced. Without an account name, and unless
    // `keepAccount`, the job runs as the current user, only while that user is logged on.
    std::int32_t Save(const std::string& job, bool failIfExists, bool keepAccount);
    // Reads the job; on failure the task keeps what was read so far.
    void Load(const std::string& job);
    // The scheduler's description of a trigger or, where it gives none, ours; empty past the last trigger.
    std::string GetTriggerText(int index);
    SystemTime GetNextRunTime();
    SystemTime GetLastRunTime();
    // The scheduler's own editor for the job.
    std::int32_t Edit(const std::string& job, WindowId owner);

    bool loaded = false;
    std::string jobName;
    std::string applicationName;
    std::string parameters;
    std::string workingDirectory;
    std::string accountName;
    std::string password;
    std::string comment;
    std::uint32_t flags = kDefaultJobFlags;
    std::uint32_t priority = kNormalPriorityClass;
    std::uint32_t maxRunTimeMs = 0;
    std::uint16_t idleWaitMinutes = 0;
    std::uint16_t idleDeadlineMinutes = 0;
    std::vector<TaskTrigger> triggers;
    bool ntPlatform = true;

  private:
    void Diagnose(const char* what, std::int32_t status, bool withCode);

    Scheduler* scheduler_;
    ScheduleDiagnostics diagnostics_;
};

// Deletes the job: 0 when it was deleted.
std::int32_t DeleteScheduledJob(Scheduler& scheduler, const std::string& job);

class CTaskScheduler {
  public:
    explicit CTaskScheduler(Scheduler& scheduler, ScheduleDiagnostics diagnostics = WriteDiagnosticToStdout)
        : scheduler_(scheduler), diagnostics_(std::move(diagnostics)) {}
    // Fills the list with the jobs whose program is `programPath` (letter case ignored); false when the
    // scheduler's job list could not be read.
    bool Enumerate(const std::string& programPath);
    const std::vector<CScheduledTask>& tasks() const { return tasks_; }
    std::vector<CScheduledTask>& tasks() { return tasks_; }

  private:
    Scheduler& scheduler_;
    ScheduleDiagnostics diagnostics_;
    std::vector<CScheduledTask> tasks_;
};

}  // namespace tavrix
