#include "schedule/robot_schedule.h"

#include "base/code_page_1252.h"
#include "schedule/schedule_texts.h"

namespace tavrix {

std::optional<RobotScheduleTexts> FindRobotSchedule(Scheduler& scheduler, const std::string& programPath,
                                                    const std::string& robotName,
                                                    ScheduleDiagnostics diagnostics) {
    CTaskScheduler list(scheduler, std::move(diagnostics));
    if (!list.Enumerate(programPath)) return std::nullopt;
    for (CScheduledTask& task : list.tasks()) {
        if (!JobRunsRobot(task.parameters, robotName)) continue;
        RobotScheduleTexts texts;
        texts.nextRun = RunTimeText(task.GetNextRunTime());
        texts.lastRun = RunTimeText(task.GetLastRunTime());
        texts.description = task.GetTriggerText(0);
        texts.jobName = task.jobName;
        // Event triggers have no time of their own to show.
        const std::string lowered = LowerCase1252(texts.description);
        if (lowered == LowerCase1252(kStartupTriggerText)) texts.nextRun = kNextStartupText;
        if (lowered == LowerCase1252(kLogonTriggerText)) texts.nextRun = kNextLogonText;
        return texts;
    }
    return std::nullopt;
}

}  // namespace tavrix
