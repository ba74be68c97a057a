#include "ui/win32/repeat_option_dlg.h"

#include <commctrl.h>

#include "ui/robot_editor_model.h"
#include "ui/win32/input_robot_dlg_ids.h"

namespace tavrix::win32 {

bool CRobotRepeatOption::OnInit() {
    CheckRadioButton(hwnd(), IDC_REPEAT_TIMES_RADIO, IDC_REPEAT_UNTIL_END, IDC_REPEAT_TIMES_RADIO);
    HWND spin = GetDlgItem(hwnd(), IDC_REPEAT_SPIN);
    SendMessageA(spin, UDM_SETRANGE32, kMinRepeatTimes, kMaxRepeatTimes);
    SendMessageA(spin, UDM_SETPOS32, 0, 1);
    SetDlgItemTextA(hwnd(), IDC_REPEAT_COUNT, "1");
    return true;
}

bool CRobotRepeatOption::OnCommand(int id, int /*code*/, HWND /*control*/) {
    if (id != IDOK) return false;
    option_ = IsDlgButtonChecked(hwnd(), IDC_REPEAT_UNTIL_END) == BST_CHECKED ? 1 : 0;
    char text[32] = {};
    GetDlgItemTextA(hwnd(), IDC_REPEAT_COUNT, text, sizeof text);
    countText_ = text;
    EndDialog(IDOK);
    return true;
}

}  // namespace tavrix::win32
