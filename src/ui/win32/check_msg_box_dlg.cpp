#include "ui/win32/check_msg_box_dlg.h"

#include "ui/win32/input_robot_dlg_ids.h"

namespace tavrix::win32 {

bool CCheckMsgBoxDlg::OnInit() {
    SetDlgItemTextA(hwnd(), IDC_CHECK_MSG_TEXT, box_.message().c_str());
    MessageBeep(MB_ICONQUESTION);
    return true;
}

bool CCheckMsgBoxDlg::OnCommand(int id, int /*code*/, HWND /*control*/) {
    const bool ticked = IsDlgButtonChecked(hwnd(), IDC_CHECK_MSG_NOT_AGAIN) == BST_CHECKED;
    if (id == IDYES) {
        box_.Yes(ticked);
        EndDialog(IDOK);
        return true;
    }
    if (id == IDNO) {
        box_.No(ticked);
        EndDialog(IDNO);
        return true;
    }
    return false;
}

CheckAnswer CheckBoxQuestion::Ask(const std::string& message) {
    CCheckMsgBoxDlg box(message);
    box.RunModal(GetModuleHandleA(nullptr), IDD_CHECK_MSG_BOX, owner_);
    return box.answer();
}

}  // namespace tavrix::win32
