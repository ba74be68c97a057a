#include "ui/win32/tips_dialog.h"

#include <string>

#include "ui/win32/dpi.h"
#include "ui/win32/tips_dialog_ids.h"

namespace tavrix::win32 {

namespace {

// A static control shows "\n" as a line break only in the CRLF form.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

bool CDoYouKnowDlg::OnInit() {
    const UINT dpi = DpiOf(hwnd());
    tipFont_.reset(CreateFontA(-MulDiv(10, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                               DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    if (!tipFont_) {
        MessageBoxA(hwnd(), "Big Mistakes!", "Tavrix", MB_OK);
    } else {
        SendDlgItemMessageA(hwnd(), IDC_TIP_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(tipFont_.get()), FALSE);
    }
    ShowTip();
    return true;
}

void CDoYouKnowDlg::ShowTip() {
    SetDlgItemTextA(hwnd(), IDC_TIP_TEXT, WithCrLf(tips_.Text()).c_str());
}

bool CDoYouKnowDlg::OnCommand(int id, int /*code*/, HWND /*control*/) {
    if (id != IDC_NEXT_TIP) return false;
    tips_.Next();
    ShowTip();
    return true;
}

bool CDoYouKnowDlg::OnClose() {
    tips_.Close(IsDlgButtonChecked(hwnd(), IDC_TIPS_DO_NOT_SHOW) == BST_CHECKED);
    EndDialog(IDCANCEL);
    return true;
}

}  // namespace tavrix::win32
