// The program's jobs over the simulated job store: saving with its existing-job and account rules, reading
// back, finding this program's jobs, and the texts the schedule list shows.
#include <gtest/gtest.h>

#include "platform/sim/sim_scheduler.h"
#include "schedule/robot_schedule.h"
#include "schedule/scheduled_task.h"

namespace tavrix {
namespace {

constexpr char kProgram[] = "C:\\Tools\\Tavrix\\tavrix.exe";

struct ScheduleFixture : ::testing::Test {
    SimScheduler store;
    std::vector<std::string> diagnostics;
    ScheduleDiagnostics sink = [this](const std::string& line) { diagnostics.push_back(line); };

    CScheduledTask Task(const std::string& robot, const std::string& program = kProgram) {
        CScheduledTask task(store, sink);
        task.applicationName = program;
        task.parameters = ScheduledJobParameters(robot);
        TaskTrigger trigger;
        trigger.type = trigger_type::kDaily;
        trigger.daysInterval = 1;
        trigger.startHour = 9;
        trigger.startMinute = 30;
        task.AddTrigger(trigger);
        return task;
    }
};

TEST_F(ScheduleFixture, JobNamesAndParametersCarryTheRobotName) {
    EXPECT_EQ(ScheduledJobName("Morning Mail"), "Tavrix_Morning Mail.job");
    EXPECT_EQ(ScheduledJobParameters("Morning Mail"), "-a Morning Mail");
    EXPECT_TRUE(JobRunsRobot("-a MORNING mail", "Morning Mail"));
    EXPECT_FALSE(JobRunsRobot("-a Morning Mail ", "Morning Mail"));
    EXPECT_FALSE(JobRunsRobot("-a", ""));
    EXPECT_TRUE(JobRunsRobot("-a ", ""));
}

TEST_F(ScheduleFixture, SaveRefusesAMissingNameOrProgramWithoutTouchingTheStore) {
    CScheduledTask noProgram = Task("r", "");
    EXPECT_EQ(noProgram.Save("Tavrix_r.job", false, false), sched_status::kFail);
    CScheduledTask named = Task("r");
    EXPECT_EQ(named.Save("", false, false), sched_status::kFail);
    EXPECT_EQ(store.ExistsCalls(), 0);
    EXPECT_EQ(store.CreateCalls(), 0);
}

TEST_F(ScheduleFixture, SaveOverAnExistingJobReplacesItOrKeepsItWhenAsked) {
    CScheduledTask first = Task("r");
    first.comment = "first";
    ASSERT_EQ(first.Save("Tavrix_r.job", true, false), 0);

    CScheduledTask second = Task("r");
    second.comment = "second";
    EXPECT_EQ(second.Save("TAVRIX_R.JOB", true, false), sched_status::kFileExists);
    ASSERT_EQ(store.Jobs().size(), 1u);
    EXPECT_EQ(store.Jobs()[0].settings.comment, "first");

    EXPECT_EQ(second.Save("Tavrix_r.job", false, false), 0);
    ASSERT_EQ(store.Jobs().size(), 1u);
    EXPECT_EQ(store.Jobs()[0].settings.comment, "second");
}

// The account rules: who the job runs as, with which password and flags.
struct AccountCase {
    const char* name;
    bool accountsApply;
    bool keepAccount;
    const char* account;
    std::uint32_t flagsBefore;
    const char* storedAccount;
    const char* storedPassword;
    std::uint32_t storedFlags;
};

class SaveAccountTest : public ScheduleFixture, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(SaveAccountTest, StoresTheAccountAndFlags) {
    const AccountCase& c = GetParam();
    store.SetAccountsApply(c.accountsApply);
    store.SetUserName("alice");
    CScheduledTask task = Task("r");
    task.accountName = c.account;
    task.password = "secret";
    task.flags = c.flagsBefore;
    ASSERT_EQ(task.Save("Tavrix_r.job", false, c.keepAccount), 0);
    const SimScheduler::Job* job = store.Find("Tavrix_r.job");
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->settings.accountName, c.storedAccount);
    EXPECT_EQ(job->password, c.storedPassword);
    EXPECT_EQ(job->settings.flags, c.storedFlags);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, SaveAccountTest,
    ::testing::Values(
        AccountCase{"CurrentUserOnlyWhileLoggedOn", true, false, "", 0x2403, "alice", "", 0x2001},
        AccountCase{"DefaultsReplacedToo", true, false, "", 0xC0, "alice", "", 0x2001},
        AccountCase{"NamedAccountWithPassword", true, false, "bob", 0x403, "bob", "secret", 0x403},
        AccountCase{"KeepAccountLeavesItUnset", true, true, "", 0xC0, "", "", 0xC1},
        AccountCase{"KeepAccountStillSetsANamedOne", true, true, "bob", 0xC0, "bob", "secret", 0xC1},
        AccountCase{"NoAccountsNoInteractiveFlag", false, false, "bob", 0xC0, "", "", 0xC0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduleFixture, SaveStoresEverySettingAndLoadReadsItBack) {
    CScheduledTask task = Task("Mail");
    task.workingDirectory = "C:\\Work";
    task.comment = "note";
    task.priority = 0x4000;
    task.maxRunTimeMs = 60000;
    task.idleWaitMinutes = 5;
    task.idleDeadlineMinutes = 10;
    TaskTrigger logon;
    logon.type = trigger_type::kAtLogon;
    task.AddTrigger(logon);
    ASSERT_EQ(task.Save("Tavrix_Mail.job", false, false), 0);

    CScheduledTask back(store, sink);
    back.Load("Tavrix_Mail.job");
    EXPECT_TRUE(back.loaded);
    EXPECT_EQ(back.jobName, "Tavrix_Mail.job");
    EXPECT_EQ(back.applicationName, kProgram);
    EXPECT_EQ(back.parameters, "-a Mail");
    EXPECT_EQ(back.workingDirectory, "C:\\Work");
    EXPECT_EQ(back.comment, "note");
    EXPECT_EQ(back.accountName, "tester");
    EXPECT_EQ(back.flags, 0x2001u);
    EXPECT_EQ(back.priority, 0x4000u);
    EXPECT_EQ(back.maxRunTimeMs, 60000u);
    EXPECT_EQ(back.idleWaitMinutes, 5);
    EXPECT_EQ(back.idleDeadlineMinutes, 10);
    EXPECT_EQ(back.triggers, task.triggers);
    EXPECT_TRUE(diagnostics.empty());
}

TEST_F(ScheduleFixture, LoadOfAMissingJobWritesTheDiagnosticAndStaysUnloaded) {
    CScheduledTask task(store, sink);
    task.Load("Tavrix_none.job");
    EXPECT_FALSE(task.loaded);
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0], "Failed calling ITaskScheduler::Activate; error = 0x80070002\n");
    EXPECT_EQ(task.GetTriggerText(0), "");
    EXPECT_TRUE(task.GetNextRunTime().IsZero());
}

TEST_F(ScheduleFixture, AFailedSaveLeavesNoJobAndPassesTheStatusUp) {
    store.FailNextCreate(static_cast<std::int32_t>(0x80070005), 5);
    CScheduledTask task = Task("r");
    EXPECT_EQ(task.Save("Tavrix_r.job", false, false), static_cast<std::int32_t>(0x80070005));
    EXPECT_TRUE(store.Jobs().empty());
}

TEST_F(ScheduleFixture, EnumerateKeepsOnlyThisProgramsJobsWhateverTheirLetterCase) {
    // Seven jobs, so that the names come in two batches, each taken from its last name to its first.
    ASSERT_EQ(Task("a").Save("Tavrix_a.job", false, false), 0);
    ASSERT_EQ(Task("b", "C:\\Other\\other.exe").Save("Other.job", false, false), 0);
    ASSERT_EQ(Task("c", "c:\\tools\\TAVRIX\\Tavrix.EXE").Save("Handmade.job", false, false), 0);
    ASSERT_EQ(Task("d").Save("Tavrix_d.job", false, false), 0);
    ASSERT_EQ(Task("e").Save("Tavrix_e.job", false, false), 0);
    ASSERT_EQ(Task("f").Save("Tavrix_f.job", false, false), 0);
    ASSERT_EQ(Task("g", "C:\\Tools\\Tavrix\\tavrix.exe.bak").Save("Tavrix_g.job", false, false), 0);
    store.FailRead("Tavrix_d.job");

    CTaskScheduler list(store, sink);
    ASSERT_TRUE(list.Enumerate(kProgram));
    std::vector<std::string> names;
    for (const CScheduledTask& task : list.tasks()) names.push_back(task.jobName);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Tavrix_e.job", "Handmade.job", "Tavrix_a.job", "Tavrix_f.job"}));
    EXPECT_EQ(diagnostics.size(), 1u);  // the unreadable job

    store.FailList(true);
    EXPECT_FALSE(list.Enumerate(kProgram));
    EXPECT_TRUE(list.tasks().empty());
}

TEST_F(ScheduleFixture, DeleteRemovesTheJobOnce) {
    ASSERT_EQ(Task("r").Save("Tavrix_r.job", false, false), 0);
    EXPECT_EQ(DeleteScheduledJob(store, "Tavrix_r.job"), 0);
    EXPECT_NE(DeleteScheduledJob(store, "Tavrix_r.job"), 0);
    EXPECT_TRUE(store.Jobs().empty());
}

// What the Schedule command finds for a robot.
struct FoundCase {
    const char* name;
    int triggerType;
    const char* schedulerText;  // empty: the scheduler gives none, as Wine's does not
    SystemTime next;
    SystemTime last;
    RobotScheduleTexts expected;
};

class FindRobotScheduleTest : public ScheduleFixture, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(FindRobotScheduleTest, GivesTheListTexts) {
    const FoundCase& c = GetParam();
    CScheduledTask task = Task("Mail");
    task.triggers[0].type = c.triggerType;
    ASSERT_EQ(task.Save("Tavrix_Mail.job", false, false), 0);
    SimScheduler::Job* job = store.Find("Tavrix_Mail.job");
    if (*c.schedulerText) job->triggerTexts.push_back(c.schedulerText);
    job->nextRun = c.next;
    job->lastRun = c.last;
    const std::optional<RobotScheduleTexts> found = FindRobotSchedule(store, kProgram, "mail", sink);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, c.expected);
}

constexpr SystemTime kMonday{2026, 12, 1, 14, 9, 30, 0, 0};
constexpr SystemTime kSunday{2026, 12, 0, 13, 23, 5, 7, 0};

INSTANTIATE_TEST_SUITE_P(
    Schedules, FindRobotScheduleTest,
    ::testing::Values(FoundCase{"LogonHasNoTimeOfItsOwn",
                                trigger_type::kAtLogon,
                                "",
                                kMonday,
                                {},
                                {"Run at user logon", "Next logon", "Never", "Tavrix_Mail.job"}},
                      FoundCase{"StartupFromTheScheduler",
                                trigger_type::kAtSystemStart,
                                "RUN AT SYSTEM STARTUP",
                                {},
                                {},
                                {"RUN AT SYSTEM STARTUP", "Next startup", "Never", "Tavrix_Mail.job"}},
                      FoundCase{
                          "DailyWithOurText",
                          trigger_type::kDaily,
                          "",
                          kMonday,
                          kSunday,
                          {"At 09:30 every day, starting 0000-00-00", "Monday, December 14, 2026  09:30:00",
                           "Sunday, December 13, 2026  23:05:07", "Tavrix_Mail.job"}},
                      FoundCase{"DailyWithTheSchedulersText",
                                trigger_type::kDaily,
                                "At 9:30 AM every day",
                                {},
                                {},
                                {"At 9:30 AM every day", "Never", "Never", "Tavrix_Mail.job"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduleFixture, ARobotWithoutAJobOfThisProgramHasNoSchedule) {
    ASSERT_EQ(Task("Mail", "C:\\Other\\other.exe").Save("Tavrix_Mail.job", false, false), 0);
    ASSERT_EQ(Task("Mailer").Save("Tavrix_Mailer.job", false, false), 0);
    EXPECT_FALSE(FindRobotSchedule(store, kProgram, "Mail", sink));
    store.FailList(true);
    EXPECT_FALSE(FindRobotSchedule(store, kProgram, "Mailer", sink));
}

}  // namespace
}  // namespace tavrix
