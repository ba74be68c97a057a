// The program's jobs in Wine's own task scheduler: a job made as the wizard makes it lands as a job file with
// the program, its parameters, trigger and flags, is found again by this program's path, and is deleted.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/win32_scheduler.h"
#include "schedule/robot_schedule.h"
#include "schedule/scheduled_task.h"

namespace tavrix {
namespace {

std::string JobFile(const std::string& job) {
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    return std::string(windows) + "\\Tasks\\" + job;
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ThisProgram() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

struct Win32SchedulerTest : ::testing::Test {
    Win32Scheduler scheduler;
    std::vector<std::string> diagnostics;
    ScheduleDiagnostics sink = [this](const std::string& line) { diagnostics.push_back(line); };
    void TearDown() override {
        for (const char* job : {"Tavrix_Wine Robot.job", "Tavrix_Weekly.job"}) scheduler.Delete(job);
    }
};

TEST_F(Win32SchedulerTest, AJobLandsAsAJobFileAndIsFoundReadAndDeleted) {
    CScheduledTask task(scheduler, sink);
    task.applicationName = ThisProgram();
    task.parameters = ScheduledJobParameters("Wine Robot");
    task.workingDirectory = "C:\\windows";
    task.flags = 0x2403;
    TaskTrigger logon;
    logon.type = trigger_type::kAtLogon;
    logon.beginYear = 2026;
    logon.beginMonth = 12;
    logon.beginDay = 13;
    logon.startHour = 8;
    task.AddTrigger(logon);
    const std::string job = ScheduledJobName("Wine Robot");
    ASSERT_EQ(task.Save(job, false, false), 0);
    EXPECT_TRUE(FileExists(JobFile("Tavrix_Wine Robot.job")));
    EXPECT_EQ(task.Save(job, true, false), sched_status::kFileExists);

    CScheduledTask back(scheduler, sink);
    back.Load(job);
    ASSERT_TRUE(back.loaded);
    EXPECT_EQ(back.applicationName, ThisProgram());
    EXPECT_EQ(back.parameters, "-a Wine Robot");
    EXPECT_EQ(back.workingDirectory, "C:\\windows");
    EXPECT_EQ(back.flags, 0x2001u);
    ASSERT_EQ(back.triggers.size(), 1u);
    EXPECT_EQ(back.triggers[0].type, trigger_type::kAtLogon);
    EXPECT_EQ(back.triggers[0].beginYear, 2026);
    EXPECT_EQ(back.triggers[0].startHour, 8);
    EXPECT_TRUE(back.GetLastRunTime().IsZero());

    // Found by this program's path whatever its letter case, with the list's texts.
    std::string upper = ThisProgram();
    CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
    const std::optional<RobotScheduleTexts> found = FindRobotSchedule(scheduler, upper, "wine robot", sink);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->jobName, job);
    EXPECT_EQ(found->description, "Run at user logon");
    EXPECT_EQ(found->nextRun, "Next logon");
    EXPECT_EQ(found->lastRun, "Never");

    EXPECT_EQ(DeleteScheduledJob(scheduler, job), 0);
    EXPECT_FALSE(FileExists(JobFile("Tavrix_Wine Robot.job")));
    EXPECT_FALSE(FindRobotSchedule(scheduler, ThisProgram(), "wine robot", sink));
}

TEST_F(Win32SchedulerTest, ATimedTriggerKeepsEveryField) {
    CScheduledTask task(scheduler, sink);
    task.applicationName = ThisProgram();
    task.parameters = "-a Weekly";
    TaskTrigger weekly;
    weekly.type = trigger_type::kWeekly;
    weekly.beginYear = 2027;
    weekly.beginMonth = 1;
    weekly.beginDay = 4;
    weekly.startHour = 6;
    weekly.startMinute = 45;
    weekly.weeksInterval = 2;
    weekly.daysOfTheWeek = 0x3E;
    task.AddTrigger(weekly);
    ASSERT_EQ(task.Save("Tavrix_Weekly.job", false, false), 0);
    CScheduledTask back(scheduler, sink);
    back.Load("Tavrix_Weekly.job");
    ASSERT_EQ(back.triggers.size(), 1u);
    EXPECT_EQ(back.triggers[0], weekly);
    // Where the scheduler describes no trigger, ours describes it.
    EXPECT_FALSE(back.GetTriggerText(0).empty());
}

}  // namespace
}  // namespace tavrix
