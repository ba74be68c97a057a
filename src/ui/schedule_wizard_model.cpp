#include "ui/schedule_wizard_model.h"

#include <cstdio>

#include "base/app_title.h"
#include "base/leading_integer.h"
#include "schedule/scheduled_task.h"

namespace tavrix {

namespace {

constexpr std::uint32_t kAnotherAccountFlags =
    job_flag::kInteractive | job_flag::kDeleteWhenDone | job_flag::kRunIfConnectedToInternet;
constexpr std::uint32_t kCurrentAccountFlags = kAnotherAccountFlags | job_flag::kRunOnlyIfLoggedOn;
constexpr std::uint16_t kMondayToFriday = 0x3E;

WizardPage PageOfKind(ScheduleKind kind) {
    switch (kind) {
        case ScheduleKind::Daily:
            return WizardPage::Daily;
        case ScheduleKind::Weekly:
            return WizardPage::Weekly;
        case ScheduleKind::Monthly:
            return WizardPage::Monthly;
        case ScheduleKind::Once:
            return WizardPage::Once;
        case ScheduleKind::AtStartup:
        case ScheduleKind::AtLogon:
            break;
    }
    return WizardPage::Kind;
}

std::uint16_t ReadCount(const std::string& text) {
    const std::int32_t value = ReadLeadingInt(text);
    return value < 0 || value > 0xFFFF ? 0 : static_cast<std::uint16_t>(value);
}

void SetStart(TaskTrigger& t, const WizardTime& time) {
    t.startHour = static_cast<std::uint16_t>(time.hour);
    t.startMinute = static_cast<std::uint16_t>(time.minute);
}

void SetBegin(TaskTrigger& t, const WizardDate& date) {
    t.beginYear = static_cast<std::uint16_t>(date.year);
    t.beginMonth = static_cast<std::uint16_t>(date.month);
    t.beginDay = static_cast<std::uint16_t>(date.day);
}

}  // namespace

std::uint16_t WeekdayBit(int mondayFirstIndex) {
    if (mondayFirstIndex < 0 || mondayFirstIndex > 6) return 0;
    return mondayFirstIndex == 6 ? 0x1 : static_cast<std::uint16_t>(0x2 << mondayFirstIndex);
}

CScheduleWizardModel::CScheduleWizardModel(Scheduler& scheduler, Dialogs& dialogs, std::string robotName,
                                           std::string programPath, WindowId owner)
    : scheduler_(scheduler),
      dialogs_(dialogs),
      robotName_(std::move(robotName)),
      programPath_(std::move(programPath)),
      owner_(owner) {}

void CScheduleWizardModel::Tell(const std::string& text) {
    dialogs_.ShowMessageBox(owner_, text, kAppTitle, mb::kOk | mb::kIconWarning);
}

// A number typed past its spin's range would make a trigger that never fires (or a day that does not exist):
// the page says so instead of going on.
bool CScheduleWizardModel::NumbersInRange(const ScheduleWizardFields& f) {
    const char* text = nullptr;
    int high = 0;
    if (page_ == WizardPage::Daily && f.dailyMode == DailyMode::EveryNDays) {
        text = f.dailyEvery.c_str();
        high = 365;
    } else if (page_ == WizardPage::Weekly) {
        text = f.weeklyEvery.c_str();
        high = 52;
    } else if (page_ == WizardPage::Monthly && f.monthlyByDay) {
        text = f.monthlyDay.c_str();
        high = 31;
    }
    if (!text) return true;
    const std::int32_t value = ReadLeadingInt(text);
    if (value >= 1 && value <= high) return true;
    Tell("Please enter a number from 1 to " + std::to_string(high) + ".");
    return false;
}

void CScheduleWizardModel::Next(const ScheduleWizardFields& fields, const LocalTime& now,
                                const std::string& currentFolder) {
    switch (page_) {
        case WizardPage::Kind: {
            const WizardPage page = PageOfKind(fields.kind);
            page_ = page == WizardPage::Kind ? WizardPage::Account : page;
            return;
        }
        case WizardPage::Daily:
        case WizardPage::Weekly:
        case WizardPage::Monthly:
        case WizardPage::Once:
            if (NumbersInRange(fields)) page_ = WizardPage::Account;
            return;
        case WizardPage::Account:
            Finish(fields, now, currentFolder);
            return;
        case WizardPage::Done:
            return;
    }
}

void CScheduleWizardModel::Back(const ScheduleWizardFields& fields) {
    switch (page_) {
        case WizardPage::Daily:
        case WizardPage::Weekly:
        case WizardPage::Monthly:
        case WizardPage::Once:
            page_ = WizardPage::Kind;
            return;
        case WizardPage::Account:
            page_ = PageOfKind(fields.kind);
            return;
        case WizardPage::Kind:
        case WizardPage::Done:
            return;
    }
}

WizardEnables CScheduleWizardModel::Refresh(const ScheduleWizardFields& f) const {
    WizardEnables e;
    if (page_ == WizardPage::Weekly && (f.weekdays & 0x7F) == 0) e.next = false;
    if (page_ == WizardPage::Monthly && (f.months & 0xFFF) == 0) e.next = false;
    e.dailyEvery = f.dailyMode == DailyMode::EveryNDays;
    e.monthlyLists = !f.monthlyByDay;
    e.accountEntries = f.otherAccount;
    return e;
}

TaskTrigger CScheduleWizardModel::BuildTrigger(const ScheduleWizardFields& f, const LocalTime& now) {
    TaskTrigger t;
    SetBegin(t, {now.year, now.month, now.day});
    SetStart(t, {now.hour, now.minute});
    switch (f.kind) {
        case ScheduleKind::Daily:
            SetStart(t, f.dailyTime);
            SetBegin(t, f.dailyStart);
            switch (f.dailyMode) {
                case DailyMode::EveryDay:
                    t.type = trigger_type::kDaily;
                    t.daysInterval = 1;
                    break;
                case DailyMode::Weekdays:
                    t.type = trigger_type::kWeekly;
                    t.weeksInterval = 1;
                    t.daysOfTheWeek = kMondayToFriday;
                    break;
                case DailyMode::EveryNDays:
                    t.type = trigger_type::kDaily;
                    t.daysInterval = ReadCount(f.dailyEvery);
                    break;
            }
            break;
        case ScheduleKind::Weekly:
            SetStart(t, f.weeklyTime);
            t.type = trigger_type::kWeekly;
            t.weeksInterval = ReadCount(f.weeklyEvery);
            t.daysOfTheWeek = f.weekdays & 0x7F;
            break;
        case ScheduleKind::Monthly: {
            SetStart(t, f.monthlyTime);
            t.months = f.months & 0xFFF;
            if (f.monthlyByDay) {
                t.type = trigger_type::kMonthlyDate;
                const std::int32_t day = ReadLeadingInt(f.monthlyDay);
                t.days = day >= 1 && day <= 31 ? 1u << (day - 1) : 0u;
            } else {
                t.type = trigger_type::kMonthlyDayOfWeek;
                t.whichWeek =
                    static_cast<std::uint16_t>(f.whichWeek >= 0 && f.whichWeek <= 4 ? f.whichWeek + 1 : 1);
                t.daysOfTheWeek = WeekdayBit(f.monthlyWeekday);
            }
            break;
        }
        case ScheduleKind::Once:
            SetStart(t, f.onceTime);
            SetBegin(t, f.onceDate);
            t.type = trigger_type::kOnce;
            break;
        case ScheduleKind::AtStartup:
            t.type = trigger_type::kAtSystemStart;
            break;
        case ScheduleKind::AtLogon:
            t.type = trigger_type::kAtLogon;
            break;
    }
    return t;
}

void CScheduleWizardModel::Finish(const ScheduleWizardFields& f, const LocalTime& now,
                                  const std::string& currentFolder) {
    if (f.otherAccount && f.password != f.confirmation) {
        Tell(kPasswordMismatch);
        return;
    }
    CScheduledTask task(scheduler_);
    task.applicationName = programPath_;
    task.parameters = ScheduledJobParameters(robotName_);
    task.workingDirectory = currentFolder;
    if (f.otherAccount) {
        task.accountName = f.userName;
        task.password = f.password;
        task.flags = kAnotherAccountFlags;
    } else {
        task.flags = kCurrentAccountFlags;
    }
    task.AddTrigger(BuildTrigger(f, now));
    const std::int32_t status = task.Save(ScheduledJobName(robotName_), false, false);
    if (status == sched_status::kOk) {
        page_ = WizardPage::Done;
        return;
    }
    // The system's last error may be untouched by a scheduler failure; "Error code: 0" and "completed
    // successfully" would then tell the user a failure was a success, so the failure's own status is shown.
    std::int32_t code = scheduler_.LastErrorCode();
    if (code == 0) code = status;
    const std::string reason = scheduler_.ErrorMessageText(code);
    std::string text(reason.size() + 64, '\0');
    text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), kScheduleErrorFormat,
                                                       static_cast<int>(code), reason.c_str())));
    Tell(text);
}

}  // namespace tavrix
