// The descriptions we give triggers where the scheduler gives none, and the run-time texts of the list.
#include <gtest/gtest.h>

#include "schedule/schedule_texts.h"

namespace tavrix {
namespace {

TaskTrigger At(int type, int hour, int minute) {
    TaskTrigger t;
    t.type = type;
    t.startHour = static_cast<std::uint16_t>(hour);
    t.startMinute = static_cast<std::uint16_t>(minute);
    t.beginYear = 2026;
    t.beginMonth = 12;
    t.beginDay = 13;
    return t;
}

struct DescribeCase {
    const char* name;
    TaskTrigger trigger;
    const char* text;
};

class DescribeTriggerTest : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeTriggerTest, Describes) {
    EXPECT_EQ(DescribeTrigger(GetParam().trigger), GetParam().text);
}

TaskTrigger Daily(std::uint16_t interval) {
    TaskTrigger t = At(trigger_type::kDaily, 7, 5);
    t.daysInterval = interval;
    return t;
}

TaskTrigger Weekly(std::uint16_t interval, std::uint16_t days) {
    TaskTrigger t = At(trigger_type::kWeekly, 18, 0);
    t.weeksInterval = interval;
    t.daysOfTheWeek = days;
    return t;
}

TaskTrigger MonthlyDate(std::uint32_t days, std::uint16_t months) {
    TaskTrigger t = At(trigger_type::kMonthlyDate, 6, 45);
    t.days = days;
    t.months = months;
    return t;
}

TaskTrigger MonthlyDow(std::uint16_t week, std::uint16_t day, std::uint16_t months) {
    TaskTrigger t = At(trigger_type::kMonthlyDayOfWeek, 12, 0);
    t.whichWeek = week;
    t.daysOfTheWeek = day;
    t.months = months;
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DescribeTriggerTest,
    ::testing::Values(
        DescribeCase{"Once", At(trigger_type::kOnce, 9, 30), "At 09:30 on 2026-12-13"},
        DescribeCase{"EveryDay", Daily(1), "At 07:05 every day, starting 2026-12-13"},
        DescribeCase{"EveryThreeDays", Daily(3), "At 07:05 every 3 days, starting 2026-12-13"},
        DescribeCase{"Weekdays", Weekly(1, 0x3E),
                     "At 18:00 every Monday, Tuesday, Wednesday, Thursday, Friday, starting 2026-12-13"},
        DescribeCase{"EverySecondWeekend", Weekly(2, 0x41),
                     "At 18:00 every Sunday, Saturday of every 2 weeks, starting 2026-12-13"},
        DescribeCase{"Day15EveryMonth", MonthlyDate(0x4000, 0xFFF),
                     "At 06:45 on day 15 of every month, starting 2026-12-13"},
        DescribeCase{"FirstAndLastDayOfTwoMonths", MonthlyDate(0x40000001u, 0x801),
                     "At 06:45 on day 1, 31 of January, December, starting 2026-12-13"},
        DescribeCase{"LastFridayOfJuly", MonthlyDow(5, 0x20, 0x40),
                     "At 12:00 on the last Friday of July, starting 2026-12-13"},
        DescribeCase{"DamagedWeekNumber", MonthlyDow(9, 0x2, 0xFFF),
                     "At 12:00 on the first Monday of every month, starting 2026-12-13"},
        DescribeCase{"SystemStart", At(trigger_type::kAtSystemStart, 1, 2), "Run at system startup"},
        DescribeCase{"Logon", At(trigger_type::kAtLogon, 1, 2), "Run at user logon"},
        DescribeCase{"Idle", At(trigger_type::kOnIdle, 1, 2), "Run when the computer is idle"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunTimeTextTest, NeverForNoTimeAndTheDateWrittenOutOtherwise) {
    const struct {
        SystemTime time;
        const char* text;
    } cases[] = {
        {{}, "Never"},
        {{2027, 1, 5, 1, 0, 0, 0, 0}, "Friday, January 01, 2027  00:00:00"},
        {{2026, 12, 1, 14, 9, 30, 5, 250}, "Monday, December 14, 2026  09:30:05"},
        // A damaged time is shown within range, never handed on as it is.
        {{2026, 13, 9, 40, 25, 61, 99, 0}, "Saturday, December 31, 2026  23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RunTimeText(c.time), c.text);
    }
}

}  // namespace
}  // namespace tavrix
