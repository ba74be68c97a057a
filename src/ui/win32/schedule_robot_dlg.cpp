#include "ui/win32/schedule_robot_dlg.h"

#include <commctrl.h>

#include "ui/win32/schedule_robot_dlg_ids.h"

namespace tavrix::win32 {

namespace {

constexpr std::array<int, 6> kPageResources{IDD_SCHEDULE_KIND,    IDD_SCHEDULE_DAILY, IDD_SCHEDULE_WEEKLY,
                                            IDD_SCHEDULE_MONTHLY, IDD_SCHEDULE_ONCE,  IDD_SCHEDULE_ACCOUNT};
// The kind page's radio buttons, in the order of ScheduleKind.
constexpr std::array<int, 6> kKindButtons{IDC_KIND_DAILY, IDC_KIND_WEEKLY,  IDC_KIND_MONTHLY,
                                          IDC_KIND_ONCE,  IDC_KIND_STARTUP, IDC_KIND_LOGON};
constexpr std::array<int, 7> kWeekdayBoxes{1085, 1086, 1087, 1088, 1089, 1090, 1091};  // Monday first
constexpr std::array<int, 12> kMonthBoxes{1085, 1086, 1087, 1088, 1089, 1090,
                                          1091, 1092, 1096, 1097, 1098, 1099};
constexpr std::array<const char*, 5> kWhichWeeks{"first", "second", "third", "fourth", "last"};
constexpr std::array<const char*, 7> kWeekdays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};
constexpr std::array<int, 8> kAccountEntries{
    IDC_ACCOUNT_USER,           IDC_ACCOUNT_PASSWORD,      IDC_ACCOUNT_CONFIRM, IDC_ACCOUNT_USER_LABEL,
    IDC_ACCOUNT_PASSWORD_LABEL, IDC_ACCOUNT_CONFIRM_LABEL, IDC_ACCOUNT_NOTE,    0};

bool Checked(HWND page, int id) {
    return IsDlgButtonChecked(page, id) == BST_CHECKED;
}

std::string Text(HWND page, int id) {
    char text[256] = {};
    GetDlgItemTextA(page, id, text, sizeof(text));
    return text;
}

WizardTime TimeOf(HWND page) {
    SYSTEMTIME t{};
    SendDlgItemMessageA(page, IDC_PAGE_TIME, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t));
    return {t.wHour, t.wMinute};
}

WizardDate DateOf(HWND page) {
    SYSTEMTIME t{};
    SendDlgItemMessageA(page, IDC_PAGE_DATE, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t));
    return {t.wYear, t.wMonth, t.wDay};
}

void SetNumber(HWND page, int high) {
    SetDlgItemTextA(page, IDC_PAGE_NUMBER, "1");
    SendDlgItemMessageA(page, IDC_PAGE_SPIN, UDM_SETRANGE32, 1, high);
}

void FillCombo(HWND page, int id, const auto& items) {
    for (const char* item : items)
        SendDlgItemMessageA(page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendDlgItemMessageA(page, id, CB_SETCURSEL, 0, 0);
}

int ComboIndex(HWND page, int id) {
    const LRESULT index = SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? 0 : static_cast<int>(index);
}

void Enable(HWND page, int id, bool on) {
    if (HWND control = GetDlgItem(page, id)) EnableWindow(control, on);
}

}  // namespace

bool CScheduleRobotDlg::OnInit() {
    model_.SetOwner(WindowId{reinterpret_cast<std::uintptr_t>(hwnd())});
    InitPages();
    ShowCurrentPage();
    SetTimer(hwnd(), kTimerWizardRefresh, kWizardRefreshMs, nullptr);
    return true;
}

void CScheduleRobotDlg::InitPages() {
    RECT area{};
    GetWindowRect(GetDlgItem(hwnd(), IDC_WIZARD_PAGE_AREA), &area);
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&area), 2);
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd(), GWLP_HINSTANCE));
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        HWND page = pages_[i].CreateModeless(instance, kPageResources[i], hwnd());
        if (!page) continue;
        // Each page sits where the placeholder is, in the Tab order after it.
        SetWindowPos(page, GetDlgItem(hwnd(), IDC_WIZARD_PAGE_AREA), area.left, area.top,
                     area.right - area.left, area.bottom - area.top, SWP_NOACTIVATE);
    }
    CheckDlgButton(Page(WizardPage::Kind), IDC_KIND_DAILY, BST_CHECKED);
    CheckDlgButton(Page(WizardPage::Daily), IDC_DAILY_DAILY, BST_CHECKED);
    SetNumber(Page(WizardPage::Daily), 365);
    SetNumber(Page(WizardPage::Weekly), 52);
    HWND monthly = Page(WizardPage::Monthly);
    CheckDlgButton(monthly, IDC_MONTHLY_DAY, BST_CHECKED);
    SetNumber(monthly, 31);
    FillCombo(monthly, IDC_MONTHLY_WHICH, kWhichWeeks);
    FillCombo(monthly, IDC_MONTHLY_WEEKDAY, kWeekdays);
    for (int id : kMonthBoxes) CheckDlgButton(monthly, id, BST_CHECKED);
    CheckDlgButton(Page(WizardPage::Account), IDC_ACCOUNT_CURRENT, BST_CHECKED);
}

void CScheduleRobotDlg::ShowCurrentPage() {
    const auto current = static_cast<std::size_t>(model_.page());
    for (std::size_t i = 0; i < pages_.size(); ++i)
        ShowWindow(pages_[i].hwnd(), i == current ? SW_SHOW : SW_HIDE);
    EnableWindow(GetDlgItem(hwnd(), IDC_WIZARD_BACK), model_.BackEnabled());
    SetDlgItemTextA(hwnd(), IDC_WIZARD_NEXT, model_.NextLabel());
    if (current < pages_.size()) {
        // The page's first control takes the focus, so the keyboard goes on where the eye is.
        if (HWND first = GetNextDlgTabItem(pages_[current].hwnd(), nullptr, FALSE)) SetFocus(first);
    }
}

ScheduleWizardFields CScheduleRobotDlg::ReadFields() const {
    ScheduleWizardFields f;
    HWND kind = Page(WizardPage::Kind);
    for (std::size_t i = 0; i < kKindButtons.size(); ++i) {
        if (Checked(kind, kKindButtons[i])) f.kind = static_cast<ScheduleKind>(i);
    }
    HWND daily = Page(WizardPage::Daily);
    f.dailyTime = TimeOf(daily);
    f.dailyMode = Checked(daily, IDC_DAILY_WEEKDAYS) ? DailyMode::Weekdays
                  : Checked(daily, IDC_DAILY_EVERY)  ? DailyMode::EveryNDays
                                                     : DailyMode::EveryDay;
    f.dailyEvery = Text(daily, IDC_PAGE_NUMBER);
    f.dailyStart = DateOf(daily);

    HWND weekly = Page(WizardPage::Weekly);
    f.weeklyTime = TimeOf(weekly);
    f.weeklyEvery = Text(weekly, IDC_PAGE_NUMBER);
    f.weekdays = 0;
    for (std::size_t i = 0; i < kWeekdayBoxes.size(); ++i) {
        if (Checked(weekly, kWeekdayBoxes[i])) f.weekdays |= WeekdayBit(static_cast<int>(i));
    }

    HWND monthly = Page(WizardPage::Monthly);
    f.monthlyTime = TimeOf(monthly);
    f.monthlyByDay = !Checked(monthly, IDC_MONTHLY_THE);
    f.monthlyDay = Text(monthly, IDC_PAGE_NUMBER);
    f.whichWeek = ComboIndex(monthly, IDC_MONTHLY_WHICH);
    f.monthlyWeekday = ComboIndex(monthly, IDC_MONTHLY_WEEKDAY);
    f.months = 0;
    for (std::size_t i = 0; i < kMonthBoxes.size(); ++i) {
        if (Checked(monthly, kMonthBoxes[i])) f.months |= static_cast<std::uint16_t>(1u << i);
    }

    HWND once = Page(WizardPage::Once);
    f.onceTime = TimeOf(once);
    f.onceDate = DateOf(once);

    HWND account = Page(WizardPage::Account);
    f.otherAccount = Checked(account, IDC_ACCOUNT_OTHER);
    f.userName = Text(account, IDC_ACCOUNT_USER);
    f.password = Text(account, IDC_ACCOUNT_PASSWORD);
    f.confirmation = Text(account, IDC_ACCOUNT_CONFIRM);
    return f;
}

bool CScheduleRobotDlg::OnCommand(int id, int, HWND) {
    switch (id) {
        case IDC_WIZARD_NEXT:
        case IDOK:
            model_.Next(ReadFields(), system_.Now(), system_.CurrentFolder());
            if (model_.done()) {
                KillTimer(hwnd(), kTimerWizardRefresh);
                EndDialog(IDOK);
                return true;
            }
            ShowCurrentPage();
            return true;
        case IDC_WIZARD_BACK:
            model_.Back(ReadFields());
            ShowCurrentPage();
            return true;
        case IDC_WIZARD_CANCEL:
            KillTimer(hwnd(), kTimerWizardRefresh);
            EndDialog(IDCANCEL);
            return true;
        default:
            return false;
    }
}

bool CScheduleRobotDlg::OnClose() {
    KillTimer(hwnd(), kTimerWizardRefresh);
    return false;
}

void CScheduleRobotDlg::OnTimer(UINT_PTR id) {
    if (id != kTimerWizardRefresh) return;
    const WizardEnables e = model_.Refresh(ReadFields());
    EnableWindow(GetDlgItem(hwnd(), IDC_WIZARD_NEXT), e.next);
    Enable(Page(WizardPage::Daily), IDC_PAGE_NUMBER, e.dailyEvery);
    Enable(Page(WizardPage::Daily), IDC_PAGE_SPIN, e.dailyEvery);
    Enable(Page(WizardPage::Monthly), IDC_MONTHLY_WHICH, e.monthlyLists);
    Enable(Page(WizardPage::Monthly), IDC_MONTHLY_WEEKDAY, e.monthlyLists);
    for (int entry : kAccountEntries) {
        if (entry) Enable(Page(WizardPage::Account), entry, e.accountEntries);
    }
}

}  // namespace tavrix::win32
