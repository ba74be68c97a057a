// The schedule wizard and list over the simulated job store: page flow, what the refresh enables, the trigger
// each choice makes, the job Finish saves and what it refuses.
#include <gtest/gtest.h>

#include "platform/sim/sim_dialogs.h"
#include "platform/sim/sim_scheduler.h"
#include "ui/schedule_list_model.h"
#include "ui/schedule_wizard_model.h"

namespace tavrix {
namespace {

constexpr char kProgram[] = "C:\\Tavrix\\tavrix.exe";
const LocalTime kNow{2026, 12, 13, 16, 45, 10, 0, 346};

struct WizardFixture : ::testing::Test {
    SimScheduler store;
    SimDialogs dialogs;
    CScheduleWizardModel wizard{store, dialogs, "Mail", kProgram};
    ScheduleWizardFields fields;

    void Next() { wizard.Next(fields, kNow, "C:\\Work"); }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const ShownBox& box : dialogs.Shown()) texts.push_back(box.text);
        return texts;
    }
};

// Next from the first page, then Back from the account page, for each kind.
struct FlowCase {
    const char* name;
    ScheduleKind kind;
    WizardPage page;  // after the first Next; Back from the account page returns here too
};

class WizardFlowTest : public WizardFixture, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(WizardFlowTest, NextAndBack) {
    const FlowCase& c = GetParam();
    fields.kind = c.kind;
    EXPECT_FALSE(wizard.BackEnabled());
    EXPECT_STREQ(wizard.NextLabel(), "Next >");
    Next();
    EXPECT_EQ(wizard.page(), c.page == WizardPage::Kind ? WizardPage::Account : c.page);
    EXPECT_TRUE(wizard.BackEnabled());
    if (wizard.page() != WizardPage::Account) {
        wizard.Back(fields);
        EXPECT_EQ(wizard.page(), WizardPage::Kind);
        Next();
        Next();
    }
    EXPECT_EQ(wizard.page(), WizardPage::Account);
    EXPECT_STREQ(wizard.NextLabel(), "Finish");
    wizard.Back(fields);
    EXPECT_EQ(wizard.page(), c.page);
    EXPECT_TRUE(store.Jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, WizardFlowTest,
                         ::testing::Values(FlowCase{"Daily", ScheduleKind::Daily, WizardPage::Daily},
                                           FlowCase{"Weekly", ScheduleKind::Weekly, WizardPage::Weekly},
                                           FlowCase{"Monthly", ScheduleKind::Monthly, WizardPage::Monthly},
                                           FlowCase{"Once", ScheduleKind::Once, WizardPage::Once},
                                           FlowCase{"AtStartup", ScheduleKind::AtStartup, WizardPage::Kind},
                                           FlowCase{"AtLogon", ScheduleKind::AtLogon, WizardPage::Kind}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WizardFixture, RefreshEnablesNextAndTheEntriesOfTheChoiceMade) {
    // Weekly with no day, then with one.
    fields.kind = ScheduleKind::Weekly;
    Next();
    EXPECT_FALSE(wizard.Refresh(fields).next);
    fields.weekdays = WeekdayBit(6);
    EXPECT_TRUE(wizard.Refresh(fields).next);
    fields.weekdays = 0x80;  // no week day's bit
    EXPECT_FALSE(wizard.Refresh(fields).next);

    // Monthly with every month cleared; the lists only with "The".
    wizard.Back(fields);
    fields.kind = ScheduleKind::Monthly;
    Next();
    EXPECT_EQ(wizard.Refresh(fields), (WizardEnables{true, false, false, false}));
    fields.months = 0;
    fields.monthlyByDay = false;
    EXPECT_EQ(wizard.Refresh(fields), (WizardEnables{false, false, true, false}));

    // The daily "Every" entry and the account entries follow their radio buttons.
    fields.dailyMode = DailyMode::EveryNDays;
    fields.otherAccount = true;
    wizard.Back(fields);
    EXPECT_EQ(wizard.Refresh(fields), (WizardEnables{true, true, true, true}));
}

// Every choice's trigger record.
struct TriggerCase {
    const char* name;
    void (*choose)(ScheduleWizardFields&);
    TaskTrigger expected;
};

TaskTrigger Expect(int type, int hour, int minute, WizardDate begin = {2026, 12, 13}) {
    TaskTrigger t;
    t.type = type;
    t.startHour = static_cast<std::uint16_t>(hour);
    t.startMinute = static_cast<std::uint16_t>(minute);
    t.beginYear = static_cast<std::uint16_t>(begin.year);
    t.beginMonth = static_cast<std::uint16_t>(begin.month);
    t.beginDay = static_cast<std::uint16_t>(begin.day);
    return t;
}

template <typename F>
TaskTrigger With(TaskTrigger t, F set) {
    set(t);
    return t;
}

const WizardDate kPicked{2027, 2, 28};

class TriggerRecordTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerRecordTest, Builds) {
    ScheduleWizardFields fields;
    fields.dailyTime = fields.weeklyTime = fields.monthlyTime = fields.onceTime = {7, 15};
    fields.dailyStart = fields.onceDate = kPicked;
    GetParam().choose(fields);
    const TaskTrigger trigger = CScheduleWizardModel::BuildTrigger(fields, kNow);
    EXPECT_EQ(trigger, GetParam().expected);
    EXPECT_EQ(trigger.size, 48);
}

INSTANTIATE_TEST_SUITE_P(Choices, TriggerRecordTest,
                         ::testing::Values(TriggerCase{"DailyEveryDay", [](ScheduleWizardFields&) {},
                                                       With(Expect(1, 7, 15, kPicked),
                                                            [](TaskTrigger& t) { t.daysInterval = 1; })},
                                           TriggerCase{"DailyWeekdays",
                                                       [](ScheduleWizardFields& f) {
                                                           f.dailyMode = DailyMode::Weekdays;
                                                       },
                                                       With(Expect(2, 7, 15, kPicked),
                                                            [](TaskTrigger& t) {
                                                                t.weeksInterval = 1;
                                                                t.daysOfTheWeek = 0x3E;
                                                            })},
                                           TriggerCase{"DailyEvery3Days",
                                                       [](ScheduleWizardFields& f) {
                                                           f.dailyMode = DailyMode::EveryNDays;
                                                           f.dailyEvery = "3";
                                                       },
                                                       With(Expect(1, 7, 15, kPicked),
                                                            [](TaskTrigger& t) { t.daysInterval = 3; })},
                                           TriggerCase{"WeeklyEvery2OnMondayAndSunday",
                                                       [](ScheduleWizardFields& f) {
                                                           f.kind = ScheduleKind::Weekly;
                                                           f.weeklyEvery = "2";
                                                           f.weekdays = static_cast<std::uint16_t>(
                                                               WeekdayBit(0) | WeekdayBit(6));
                                                       },
                                                       With(Expect(2, 7, 15),
                                                            [](TaskTrigger& t) {
                                                                t.weeksInterval = 2;
                                                                t.daysOfTheWeek = 0x3;
                                                            })},
                                           TriggerCase{"MonthlyDay15",
                                                       [](ScheduleWizardFields& f) {
                                                           f.kind = ScheduleKind::Monthly;
                                                           f.monthlyDay = "15";
                                                       },
                                                       With(Expect(3, 7, 15),
                                                            [](TaskTrigger& t) {
                                                                t.days = 0x4000;
                                                                t.months = 0xFFF;
                                                            })},
                                           TriggerCase{"MonthlyLastSundayOfJanAndDec",
                                                       [](ScheduleWizardFields& f) {
                                                           f.kind = ScheduleKind::Monthly;
                                                           f.monthlyByDay = false;
                                                           f.whichWeek = 4;
                                                           f.monthlyWeekday = 6;
                                                           f.months = 0x801;
                                                       },
                                                       With(Expect(4, 7, 15),
                                                            [](TaskTrigger& t) {
                                                                t.whichWeek = 5;
                                                                t.daysOfTheWeek = 0x1;
                                                                t.months = 0x801;
                                                            })},
                                           TriggerCase{"MonthlySecondWednesday",
                                                       [](ScheduleWizardFields& f) {
                                                           f.kind = ScheduleKind::Monthly;
                                                           f.monthlyByDay = false;
                                                           f.whichWeek = 1;
                                                           f.monthlyWeekday = 2;
                                                       },
                                                       With(Expect(4, 7, 15),
                                                            [](TaskTrigger& t) {
                                                                t.whichWeek = 2;
                                                                t.daysOfTheWeek = 0x8;
                                                                t.months = 0xFFF;
                                                            })},
                                           TriggerCase{
                                               "OneTimeOnly",
                                               [](ScheduleWizardFields& f) { f.kind = ScheduleKind::Once; },
                                               Expect(0, 7, 15, kPicked)},
                                           TriggerCase{
                                               "AtStartupAtTheCurrentTime",
                                               [](ScheduleWizardFields&
                                                      f) { f.kind = ScheduleKind::AtStartup; },
                                               Expect(6, 16, 45)},
                                           TriggerCase{"AtLogonAtTheCurrentTime",
                                                       [](ScheduleWizardFields& f) {
                                                           f.kind = ScheduleKind::AtLogon;
                                                       },
                                                       Expect(7, 16, 45)},
                                           TriggerCase{"TextThatIsNoNumberGivesZero",
                                                       [](ScheduleWizardFields& f) {
                                                           f.dailyMode = DailyMode::EveryNDays;
                                                           f.dailyEvery = "x";
                                                       },
                                                       Expect(1, 7, 15, kPicked)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WizardFixture, FinishSavesTheJobAsTheCurrentUserOnlyWhileLoggedOn) {
    fields.kind = ScheduleKind::AtLogon;
    Next();
    Next();
    EXPECT_TRUE(wizard.done());
    const SimScheduler::Job* job = store.Find("Tavrix_Mail.job");
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->name, "Tavrix_Mail.job");
    EXPECT_EQ(job->settings.applicationName, kProgram);
    EXPECT_EQ(job->settings.parameters, "-a Mail");
    EXPECT_EQ(job->settings.workingDirectory, "C:\\Work");
    EXPECT_EQ(job->settings.accountName, "tester");
    EXPECT_EQ(job->settings.flags, 0x2001u);
    ASSERT_EQ(job->settings.triggers.size(), 1u);
    EXPECT_EQ(job->settings.triggers[0].type, trigger_type::kAtLogon);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(WizardFixture, AnotherAccountIsSavedWithItsPasswordOnceTheConfirmationMatches) {
    fields.kind = ScheduleKind::AtStartup;
    fields.otherAccount = true;
    fields.userName = "bob";
    fields.password = "s3cret";
    fields.confirmation = "s3cre";
    Next();
    Next();
    EXPECT_EQ(wizard.page(), WizardPage::Account);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kPasswordMismatch});
    EXPECT_EQ(dialogs.Shown().back().caption, "Tavrix");
    EXPECT_EQ(dialogs.Shown().back().flags & 0xF0, mb::kIconWarning);
    EXPECT_EQ(store.CreateCalls(), 0);

    fields.confirmation = "s3cret";
    Next();
    EXPECT_TRUE(wizard.done());
    const SimScheduler::Job* job = store.Find("Tavrix_Mail.job");
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->settings.accountName, "bob");
    EXPECT_EQ(job->password, "s3cret");
    EXPECT_EQ(job->settings.flags, 0x403u);
}

TEST_F(WizardFixture, AFailedSaveSaysWhyAndStaysOnTheAccountPage) {
    fields.kind = ScheduleKind::AtStartup;
    Next();
    store.FailNextCreate(static_cast<std::int32_t>(0x80070005), 5);
    Next();
    EXPECT_EQ(wizard.page(), WizardPage::Account);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error code: 5\n\nSimulated failure."});
    // A failure that left the system's last error at 0 shows its own status, never "completed successfully".
    store.FailNextCreate(static_cast<std::int32_t>(0x80070005), 0);
    Next();
    EXPECT_EQ(Boxes().back(), "Error code: -2147024891\n\nSimulated failure.");
    Next();
    EXPECT_TRUE(wizard.done());
}

TEST_F(WizardFixture, AnExistingJobOfTheRobotIsReplaced) {
    fields.kind = ScheduleKind::AtStartup;
    Next();
    Next();
    CScheduleWizardModel again{store, dialogs, "mail", kProgram};
    fields.kind = ScheduleKind::Once;
    again.Next(fields, kNow, "C:\\");
    again.Next(fields, kNow, "C:\\");
    again.Next(fields, kNow, "C:\\");
    EXPECT_TRUE(again.done());
    ASSERT_EQ(store.Jobs().size(), 1u);
    EXPECT_EQ(store.Jobs()[0].settings.triggers[0].type, trigger_type::kOnce);
}

TEST_F(WizardFixture, ANumberPastItsSpinsRangeKeepsThePage) {
    const struct {
        ScheduleKind kind;
        void (*set)(ScheduleWizardFields&, const char*);
        const char* bad;
        const char* message;
    } cases[] = {
        {ScheduleKind::Daily,
         [](ScheduleWizardFields& f, const char* v) {
             f.dailyMode = DailyMode::EveryNDays;
             f.dailyEvery = v;
         },
         "366", "Please enter a number from 1 to 365."},
        {ScheduleKind::Weekly,
         [](ScheduleWizardFields& f, const char* v) {
             f.weekdays = 0x2;
             f.weeklyEvery = v;
         },
         "0", "Please enter a number from 1 to 52."},
        {ScheduleKind::Monthly, [](ScheduleWizardFields& f, const char* v) { f.monthlyDay = v; }, "32",
         "Please enter a number from 1 to 31."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScheduleWizardFields f;
        f.kind = c.kind;
        c.set(f, c.bad);
        CScheduleWizardModel w{store, dialogs, "Mail", kProgram};
        w.Next(f, kNow, "C:\\");
        const WizardPage page = w.page();
        w.Next(f, kNow, "C:\\");
        EXPECT_EQ(w.page(), page);
        EXPECT_EQ(Boxes().back(), c.message);
        c.set(f, "1");
        w.Next(f, kNow, "C:\\");
        EXPECT_EQ(w.page(), WizardPage::Account);
    }
}

TEST(ScheduleListModelTest, ShowsTheJobsRowAndDeletesItWithoutAWord) {
    EXPECT_EQ(
        ParseListColumns(kScheduleListColumns),
        (std::vector<ListColumn>{{"Task Description", 230}, {"Next Run Time", 150}, {"Last Run Time", 150}}));
    SimScheduler store;
    JobSettings settings;
    settings.applicationName = kProgram;
    ASSERT_EQ(store.Create("Tavrix_Mail.job", settings, ""), 0);
    CScheduleListModel list{store, {"Run at user logon", "Next logon", "Never", "Tavrix_Mail.job"}};
    EXPECT_EQ(list.Rows(),
              (std::vector<std::vector<std::string>>{{"Run at user logon", "Next logon", "Never"}}));
    list.Modify();
    EXPECT_EQ(store.Find("Tavrix_Mail.job")->edits, 1);
    EXPECT_TRUE(list.Delete());
    EXPECT_TRUE(list.Rows().empty());
    EXPECT_TRUE(store.Jobs().empty());
    EXPECT_FALSE(list.Delete());
}

}  // namespace
}  // namespace tavrix
