// The operating system's task scheduler: named jobs that start a program with parameters at the times their
// triggers give. Status codes are the system's own 32-bit results (0 for success, negative for failure), so a
// caller can pass them up unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace tavrix {

namespace sched_status {
inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kFail = static_cast<std::int32_t>(0x80004005);            // E_FAIL
inline constexpr std::int32_t kNotImplemented = static_cast<std::int32_t>(0x80004001);  // E_NOTIMPL
inline constexpr std::int32_t kFileExists = static_cast<std::int32_t>(0x80070050);
inline constexpr std::int32_t kFileNotFound = static_cast<std::int32_t>(0x80070002);
}  // namespace sched_status

// Trigger kinds, with the numbers the scheduler gives them.
namespace trigger_type {
inline constexpr int kOnce = 0;
inline constexpr int kDaily = 1;
inline constexpr int kWeekly = 2;
inline constexpr int kMonthlyDate = 3;
inline constexpr int kMonthlyDayOfWeek = 4;
inline constexpr int kOnIdle = 5;
inline constexpr int kAtSystemStart = 6;
inline constexpr int kAtLogon = 7;
}  // namespace trigger_type

// Job flags, as the scheduler stores them.
namespace job_flag {
inline constexpr std::uint32_t kInteractive = 0x1;
inline constexpr std::uint32_t kDeleteWhenDone = 0x2;
inline constexpr std::uint32_t kRunIfConnectedToInternet = 0x400;
inline constexpr std::uint32_t kRunOnlyIfLoggedOn = 0x2000;
inline constexpr std::uint32_t kDontStartIfOnBatteries = 0x40;
inline constexpr std::uint32_t kKillIfGoingOnBatteries = 0x80;
}  // namespace job_flag

// One trigger, the fields of the scheduler's 48-byte trigger record. The type-specific part is spread over
// named fields; only those of `type` count.
struct TaskTrigger {
    std::uint16_t size = 48;
    std::uint16_t beginYear = 0, beginMonth = 0, beginDay = 0;
    std::uint16_t endYear = 0, endMonth = 0, endDay = 0;
    std::uint16_t startHour = 0, startMinute = 0;
    std::uint32_t minutesDuration = 0;
    std::uint32_t minutesInterval = 0;
    std::uint32_t flags = 0;
    int type = trigger_type::kOnce;
    std::uint16_t daysInterval = 0;   // daily
    std::uint16_t weeksInterval = 0;  // weekly
    std::uint16_t daysOfTheWeek = 0;  // weekly, monthly by weekday: Sunday 0x1 ... Saturday 0x40
    std::uint32_t days = 0;           // monthly by date: bit 0 for the 1st
    std::uint16_t months = 0;         // monthly: January 0x1 ... December 0x800
    std::uint16_t whichWeek = 0;      // monthly by weekday: first 1 ... last 5
    std::uint16_t randomMinutesInterval = 0;
    bool operator==(const TaskTrigger&) const = default;
};

// A point in time as the scheduler reports it; all zero when there is none.
struct SystemTime {
    int year = 0, month = 0, dayOfWeek = 0, day = 0;
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
    bool IsZero() const { return *this == SystemTime{}; }
    bool operator==(const SystemTime&) const = default;
};

// What a job holds, apart from its name and the account's password.
struct JobSettings {
    std::string applicationName;
    std::string parameters;
    std::string workingDirectory;
    std::string accountName;
    std::string comment;
    std::uint32_t flags = 0;
    std::uint32_t priority = 0;
    std::uint32_t maxRunTimeMs = 0;
    std::uint16_t idleWaitMinutes = 0;
    std::uint16_t idleDeadlineMinutes = 0;
    std::vector<TaskTrigger> triggers;
    bool operator==(const JobSettings&) const = default;
};

// A job as read back, with where the reading stopped.
struct JobReading {
    std::int32_t openStatus = sched_status::kFail;  // the job could not be opened unless kOk
    JobSettings settings;                           // the properties when opened; triggers as far as read
    std::int32_t triggerCountStatus = sched_status::kOk;
    // A trigger that could not be read ends the reading: the step that failed, with its status.
    enum class TriggerFailure { None, GetTrigger, GetTriggerRecord } triggerFailure = TriggerFailure::None;
    std::int32_t triggerStatus = sched_status::kOk;
};

class Scheduler {
  public:
    virtual ~Scheduler() = default;

    // Whether the job of that name exists (kOk) or why not.
    virtual std::int32_t Exists(const std::string& job) = 0;
    virtual std::int32_t Delete(const std::string& job) = 0;
    // Makes a new job of that name with these settings, the password given to the account when the settings
    // name one. The job must not exist.
    virtual std::int32_t Create(const std::string& job, const JobSettings& settings,
                                const std::string& password) = 0;
    virtual JobReading Read(const std::string& job) = 0;
    // The job names in the batches (of at most 5) the scheduler hands them out; false when the list could not
    // be read at all.
    virtual bool ListJobs(std::vector<std::vector<std::string>>& batches) = 0;
    // Zero times when the scheduler has none or the job cannot be opened.
    virtual SystemTime NextRunTime(const std::string& job) = 0;
    virtual SystemTime LastRunTime(const std::string& job) = 0;
    // The scheduler's own description of trigger `index`; kNotImplemented where it gives none.
    virtual std::int32_t TriggerText(const std::string& job, int index, std::string& text) = 0;
    // The scheduler's own editor for the job, modal over `owner`.
    virtual std::int32_t Edit(const std::string& job, WindowId owner) = 0;

    // The user running the program, and whether accounts apply to jobs here.
    virtual std::string CurrentUserName() = 0;
    virtual bool AccountsApply() = 0;
    // The system's last error code and its message text, for a failure the user is told about.
    virtual std::int32_t LastErrorCode() = 0;
    virtual std::string ErrorMessageText(std::int32_t code) = 0;
};

}  // namespace tavrix
