#include "schedule/schedule_texts.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace tavrix {

namespace {

constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::array<const char*, 5> kWeekNames = {"first", "second", "third", "fourth", "last"};

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof(text), "%02d", value);
    return text;
}

std::string StartTime(const TaskTrigger& t) {
    return "At " + TwoDigits(t.startHour) + ":" + TwoDigits(t.startMinute);
}

std::string BeginDate(const TaskTrigger& t) {
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", t.beginYear, t.beginMonth, t.beginDay);
    return text;
}

std::string Starting(const TaskTrigger& t) {
    return ", starting " + BeginDate(t);
}

// "every day" or "every 3 days".
std::string Every(unsigned count, const char* one, const char* many) {
    if (count <= 1) return std::string("every ") + one;
    return "every " + std::to_string(count) + " " + many;
}

// The names whose bit is set, joined with ", ".
template <std::size_t N>
std::string NamesOfBits(unsigned bits, const std::array<const char*, N>& names) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (!(bits & (1u << i))) continue;
        if (!out.empty()) out += ", ";
        out += names[i];
    }
    return out.empty() ? "no day" : out;
}

std::string MonthsText(unsigned months) {
    if ((months & 0xFFF) == 0xFFF) return "of every month";
    if ((months & 0xFFF) == 0) return "of no month";
    return "of " + NamesOfBits(months & 0xFFF, kMonthNames);
}

std::string DaysOfMonthText(std::uint32_t days) {
    std::string out;
    for (int day = 1; day <= 31; ++day) {
        if (!(days & (1u << (day - 1)))) continue;
        out += out.empty() ? "day " : ", ";
        out += std::to_string(day);
    }
    return out.empty() ? "no day" : out;
}

}  // namespace

std::string DescribeTrigger(const TaskTrigger& t) {
    switch (t.type) {
        case trigger_type::kOnce:
            return StartTime(t) + " on " + BeginDate(t);
        case trigger_type::kDaily:
            return StartTime(t) + " " + Every(t.daysInterval, "day", "days") + Starting(t);
        case trigger_type::kWeekly:
            return StartTime(t) + " every " + NamesOfBits(t.daysOfTheWeek & 0x7F, kDayNames) +
                   (t.weeksInterval > 1 ? " of " + Every(t.weeksInterval, "week", "weeks") : std::string()) +
                   Starting(t);
        case trigger_type::kMonthlyDate:
            return StartTime(t) + " on " + DaysOfMonthText(t.days) + " " + MonthsText(t.months) + Starting(t);
        case trigger_type::kMonthlyDayOfWeek: {
            const std::size_t week = t.whichWeek >= 1 && t.whichWeek <= 5 ? t.whichWeek - 1u : 0u;
            return StartTime(t) + " on the " + kWeekNames[week] + " " +
                   NamesOfBits(t.daysOfTheWeek & 0x7F, kDayNames) + " " + MonthsText(t.months) + Starting(t);
        }
        case trigger_type::kOnIdle:
            return "Run when the computer is idle";
        case trigger_type::kAtSystemStart:
            return kStartupTriggerText;
        case trigger_type::kAtLogon:
            return kLogonTriggerText;
        default:
            return "Unknown schedule";
    }
}

std::string RunTimeText(const SystemTime& time) {
    if (time.IsZero()) return kNeverRunText;
    // A field out of its range (a damaged job) must not reach strftime, which some C libraries end the
    // program for; it is pulled back into range instead.
    const auto within = [](int value, int low, int high) {
        return value < low ? low : value > high ? high : value;
    };
    std::tm tm{};
    tm.tm_year = within(time.year, 1601, 30827) - 1900;
    tm.tm_mon = within(time.month, 1, 12) - 1;
    tm.tm_mday = within(time.day, 1, 31);
    tm.tm_hour = within(time.hour, 0, 23);
    tm.tm_min = within(time.minute, 0, 59);
    tm.tm_sec = within(time.second, 0, 59);
    tm.tm_wday = within(time.dayOfWeek, 0, 6);
    char text[128] = {};
    if (std::strftime(text, sizeof(text), "%A, %B %d, %Y  %H:%M:%S", &tm) == 0) return {};
    return text;
}

}  // namespace tavrix
