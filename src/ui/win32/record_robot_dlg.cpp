#include "ui/win32/record_robot_dlg.h"

#include <shellapi.h>

#include "app/maker_addresses.h"
#include "platform/path.h"
#include "ui/win32/record_robot_dlg_ids.h"

namespace tavrix::win32 {

namespace {

// A hidden recording starts by itself this long after the dialog opened, once the record hotkey's own keys
// are on their way up.
constexpr UINT_PTR kHiddenStartTimer = 1;
constexpr UINT kHiddenStartDelayMs = 30;

constexpr COLORREF kLinkColour = RGB(0, 0, 238);

}  // namespace

CRecordRobotDlg::CRecordRobotDlg(Platform& platform, InputHook& hook, bool hiddenRecording)
    : platform_(platform), hook_(hook), hiddenRecording_(hiddenRecording) {}

CRecordRobotDlg::~CRecordRobotDlg() {
    // The base would destroy a window still open only after this part has gone; the hook goes first.
    DropUnfinishedRecording();
}

const std::vector<std::string>& CRecordRobotDlg::Lines() const {
    static const std::vector<std::string> none;
    return session_ ? session_->recorder().Lines() : none;
}

const std::vector<RecWinInfo>& CRecordRobotDlg::WindowRecords() const {
    static const std::vector<RecWinInfo> none;
    return session_ ? session_->recorder().WindowRecords() : none;
}

bool CRecordRobotDlg::OnInit() {
    session_.emplace(platform_, hook_, ToWindowId(hwnd()), hiddenRecording_);
    MakeHelpLookLikeALink();
    ShowState();
    if (hiddenRecording_) SetTimer(hwnd(), kHiddenStartTimer, kHiddenStartDelayMs, nullptr);
    return true;
}

bool CRecordRobotDlg::OnCommand(int id, int code, HWND /*control*/) {
    switch (id) {
        case IDC_RECORD_START:
            if (code == BN_CLICKED) Start();
            return true;
        case IDC_RECORD_STOP:
            if (code == BN_CLICKED) Stop();
            return true;
        case IDC_RECORD_HELP:
            if (code == STN_CLICKED) OpenHelp();
            return true;
        default:
            return false;
    }
}

void CRecordRobotDlg::OnTimer(UINT_PTR id) {
    if (id != kHiddenStartTimer) return;
    KillTimer(hwnd(), kHiddenStartTimer);
    Start();
}

bool CRecordRobotDlg::OnClose() {
    // Esc or the close box: the recording is dropped and the dialog ends with IDCANCEL.
    session_->Cancel();
    return false;
}

INT_PTR CRecordRobotDlg::HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) {
    switch (msg) {
        case WM_WINDOWPOSCHANGING:
            // The dialog manager shows a modal dialog once its queue is idle; hidden recording stays unseen.
            if (hiddenRecording_) reinterpret_cast<WINDOWPOS*>(l)->flags &= ~SWP_SHOWWINDOW;
            return 0;
        case WM_CTLCOLORSTATIC:
            if (reinterpret_cast<HWND>(l) != GetDlgItem(hwnd(), IDC_RECORD_HELP)) return 0;
            SetTextColor(reinterpret_cast<HDC>(w), kLinkColour);
            SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
            handled = true;
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(w) != GetDlgItem(hwnd(), IDC_RECORD_HELP)) return 0;
            SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)));  // IDC_HAND
            handled = true;
            return TRUE;
        case WM_HELP:
            // F1: the link for the keyboard.
            OpenHelp();
            handled = true;
            return TRUE;
        case WM_DESTROY:
            // However the dialog goes (its owner closing, the program quitting), the hook goes with it.
            DropUnfinishedRecording();
            return 0;
        default:
            if (!session_ ||
                !session_->OnHookMessage(msg, static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(l)))
                return 0;
            handled = true;
            return 0;
    }
}

void CRecordRobotDlg::Start() {
    const bool detailMoves = IsDlgButtonChecked(hwnd(), IDC_RECORD_DETAIL_MOVES) == BST_CHECKED;
    if (!session_->Start(detailMoves)) return;
    ShowState();
    // The keyboard goes on from the button that now does something.
    SendMessageA(hwnd(), DM_SETDEFID, IDC_RECORD_STOP, 0);
    SendMessageA(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hwnd(), IDC_RECORD_STOP)), TRUE);
}

void CRecordRobotDlg::Stop() {
    if (!session_ || session_->state() != RecordSession::State::Recording) return;
    session_->Stop();
    EndDialog(IDOK);
}

void CRecordRobotDlg::DropUnfinishedRecording() {
    if (session_ && session_->state() == RecordSession::State::Recording) session_->Cancel();
}

void CRecordRobotDlg::ShowState() {
    EnableWindow(GetDlgItem(hwnd(), IDC_RECORD_START), session_->StartEnabled());
    EnableWindow(GetDlgItem(hwnd(), IDC_RECORD_STOP), session_->StopEnabled());
    EnableWindow(GetDlgItem(hwnd(), IDC_RECORD_DETAIL_MOVES), session_->DetailMovesEnabled());
}

void CRecordRobotDlg::OpenHelp() {
    const std::string page = JoinPath(FolderOf(platform_.system.ProgramPath()), kLocalHelpPage);
    session_->OpenHelp(page, [this](const std::string& path) {
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteA(hwnd(), "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        return result > 32;
    });
}

void CRecordRobotDlg::MakeHelpLookLikeALink() {
    const auto dialogFont = reinterpret_cast<HFONT>(SendMessageA(hwnd(), WM_GETFONT, 0, 0));
    LOGFONTA look{};
    if (!dialogFont || !GetObjectA(dialogFont, sizeof look, &look)) return;
    look.lfUnderline = TRUE;
    linkFont_.reset(CreateFontIndirectA(&look));
    if (linkFont_) {
        SendMessageA(GetDlgItem(hwnd(), IDC_RECORD_HELP), WM_SETFONT,
                     reinterpret_cast<WPARAM>(linkFont_.get()), FALSE);
    }
}

}  // namespace tavrix::win32
