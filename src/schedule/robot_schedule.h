// What the main window's Schedule command needs to know about a robot: whether this program has a job that
// runs it and, if so, the texts the schedule list shows for it.
#pragma once

#include <optional>
#include <string>

#include "platform/scheduler.h"
#include "schedule/scheduled_task.h"

namespace tavrix {

struct RobotScheduleTexts {
    std::string description;
    std::string nextRun;
    std::string lastRun;
    std::string jobName;
    bool operator==(const RobotScheduleTexts&) const = default;
};

// The first job of this program (`programPath`) that runs `robotName`, with its trigger's description and
// run times; nothing when there is none or the job list cannot be read.
std::optional<RobotScheduleTexts> FindRobotSchedule(
    Scheduler& scheduler, const std::string& programPath, const std::string& robotName,
    ScheduleDiagnostics diagnostics = WriteDiagnosticToStdout);

}  // namespace tavrix
