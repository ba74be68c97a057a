// The schedule wizard's decisions: which of its six pages shows, what its buttons say and allow, the trigger
// its entries make and the job it saves. The Win32 wizard copies the pages' controls into the fields and
// shows what the model answers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialogs.h"
#include "platform/scheduler.h"
#include "platform/system_info.h"
#include "platform/types.h"

namespace tavrix {

inline constexpr char kScheduleErrorFormat[] = "Error code: %d\n\n%s";
inline constexpr char kPasswordMismatch[] =
    "The password and its confirmation differ. Please type the same password in both boxes.";
inline constexpr int kTimerWizardRefresh = 1;
inline constexpr unsigned kWizardRefreshMs = 200;

// The pages, in the order of their dialogs.
enum class WizardPage { Kind = 0, Daily = 1, Weekly = 2, Monthly = 3, Once = 4, Account = 5, Done = 6 };
// The radio buttons of the first page.
enum class ScheduleKind { Daily, Weekly, Monthly, Once, AtStartup, AtLogon };
// The daily page's radio buttons.
enum class DailyMode { EveryDay, Weekdays, EveryNDays };

struct WizardDate {
    int year = 0, month = 0, day = 0;
};
struct WizardTime {
    int hour = 0, minute = 0;
};

// Week day check boxes and lists run Monday first; the trigger's bits run Sunday first.
std::uint16_t WeekdayBit(int mondayFirstIndex);

// What the pages hold, as their controls show it.
struct ScheduleWizardFields {
    ScheduleKind kind = ScheduleKind::Daily;

    WizardTime dailyTime;
    DailyMode dailyMode = DailyMode::EveryDay;
    std::string dailyEvery = "1";
    WizardDate dailyStart;

    WizardTime weeklyTime;
    std::string weeklyEvery = "1";
    std::uint16_t weekdays = 0;  // trigger bits: Sunday 0x1 ... Saturday 0x40

    WizardTime monthlyTime;
    bool monthlyByDay = true;  // "Day" rather than "The"
    std::string monthlyDay = "1";
    int whichWeek = 0;       // "first" ... "last"
    int monthlyWeekday = 0;  // "Monday" ... "Sunday"
    std::uint16_t months = 0xFFF;

    WizardTime onceTime;
    WizardDate onceDate;

    bool otherAccount = false;
    std::string userName;
    std::string password;
    std::string confirmation;
};

// What the 200 ms refresh enables.
struct WizardEnables {
    bool next = true;
    bool dailyEvery = false;      // the "Every" edit and spin of the daily page
    bool monthlyLists = false;    // the two "The" lists of the monthly page
    bool accountEntries = false;  // user name, password, confirmation, their labels and the note
    bool operator==(const WizardEnables&) const = default;
};

class CScheduleWizardModel {
  public:
    // `programPath` is the program the job starts; `owner` owns the wizard's message boxes.
    CScheduleWizardModel(Scheduler& scheduler, Dialogs& dialogs, std::string robotName,
                         std::string programPath, WindowId owner = {});

    void SetOwner(WindowId owner) { owner_ = owner; }
    WizardPage page() const { return page_; }
    bool BackEnabled() const { return page_ != WizardPage::Kind; }
    const char* NextLabel() const { return page_ == WizardPage::Account ? "Finish" : "Next >"; }
    // The page the user moves to; on the account page Next saves the job (`now` and `currentFolder` as the
    // program sees them then), and the wizard is done once it is saved.
    void Next(const ScheduleWizardFields& fields, const LocalTime& now, const std::string& currentFolder);
    void Back(const ScheduleWizardFields& fields);
    bool done() const { return page_ == WizardPage::Done; }
    WizardEnables Refresh(const ScheduleWizardFields& fields) const;

    // The trigger the entries make, and the job name.
    static TaskTrigger BuildTrigger(const ScheduleWizardFields& fields, const LocalTime& now);
    const std::string& robotName() const { return robotName_; }

  private:
    bool NumbersInRange(const ScheduleWizardFields& fields);
    void Finish(const ScheduleWizardFields& fields, const LocalTime& now, const std::string& currentFolder);
    void Tell(const std::string& text);

    Scheduler& scheduler_;
    Dialogs& dialogs_;
    std::string robotName_;
    std::string programPath_;
    WindowId owner_;
    WizardPage page_ = WizardPage::Kind;
};

}  // namespace tavrix
