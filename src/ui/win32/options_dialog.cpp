#include "ui/win32/options_dialog.h"

#include "app/shell/update_check.h"
#include "base/app_title.h"
#include "platform/win32/win32_handles.h"
#include "ui/win32/options_dialog_ids.h"

namespace tavrix::win32 {

bool COptionsDlg::OnCommand(int id, int /*code*/, HWND /*control*/) {
    switch (id) {
        case IDOK:
            EndDialog(IDOK);
            return true;
        case IDC_CHECK_NOW: {
            CUpdateCheckDlg check(options_);
            check.RunModal(instance_, IDD_UPDATE_CHECK, hwnd());
            return true;
        }
        case IDC_EXPORT:
            options_.Export(ToWindowId(hwnd()));
            return true;
        case IDC_IMPORT:
            if (options_.Import(ToWindowId(hwnd()))) main_.ReloadRobotList();
            return true;
        case IDC_ADVANCED_INPUT:
            addRobot_ = true;
            EndDialog(IDOK);
            return true;
        default:
            return false;
    }
}

bool CUpdateCheckDlg::OnInit() {
    SetTimer(hwnd(), kTimerUpdateCheck, kUpdateCheckPeriodMs, nullptr);
    return true;
}

void CUpdateCheckDlg::OnTimer(UINT_PTR id) {
    if (id != kTimerUpdateCheck) return;
    KillTimer(hwnd(), kTimerUpdateCheck);
    ShowWindow(hwnd(), SW_HIDE);
    const std::string message = options_.CheckNow();
    MessageBoxA(GetParent(hwnd()), message.c_str(), kAppTitle, MB_OK | MB_ICONINFORMATION);
    EndDialog(IDOK);
}

}  // namespace tavrix::win32
