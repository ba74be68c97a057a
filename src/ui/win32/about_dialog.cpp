#include "ui/win32/about_dialog.h"

#include <array>

#include "ui/win32/about_dialog_ids.h"
#include "ui/win32/dpi.h"

namespace tavrix::win32 {

namespace {

// The labels that show the model's links, in the order it gives them; those without a link stay hidden.
constexpr std::array kLinkLabels{IDC_ABOUT_SUPPORT, IDC_ABOUT_SALES, IDC_ABOUT_WEB};
constexpr COLORREF kLinkColour = RGB(37, 99, 235);

}  // namespace

bool CMarquelAboutDlg::OnInit() {
    const UINT dpi = DpiOf(hwnd());
    linkFont_ = MessageFont(dpi, false, 0, true);
    titleFont_ = MessageFont(dpi, true, 2);
    SendDlgItemMessageA(hwnd(), IDC_ABOUT_PRODUCT, WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_.get()),
                        FALSE);
    links_ = model_.AboutLinks();
    for (std::size_t i = 0; i < kLinkLabels.size(); ++i) {
        HWND label = GetDlgItem(hwnd(), kLinkLabels[i]);
        if (i < links_.size()) {
            SetWindowTextA(label, links_[i].text.c_str());
            SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_.get()), FALSE);
        } else {
            ShowWindow(label, SW_HIDE);
            // The caption to the left of an unused label goes with it.
            if (HWND caption = GetWindow(label, GW_HWNDPREV)) ShowWindow(caption, SW_HIDE);
        }
    }
    return true;
}

int CMarquelAboutDlg::LinkAt(HWND control) const {
    for (std::size_t i = 0; i < kLinkLabels.size() && i < links_.size(); ++i) {
        if (GetDlgItem(hwnd(), kLinkLabels[i]) == control) return static_cast<int>(i);
    }
    return -1;
}

bool CMarquelAboutDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDOK) {
        EndDialog(IDOK);
        return true;
    }
    const int link = LinkAt(control);
    if (link < 0 || code != STN_CLICKED) return false;
    model_.OpenAboutLink(links_[static_cast<std::size_t>(link)]);
    return true;
}

INT_PTR CMarquelAboutDlg::HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) {
    if (msg == WM_CTLCOLORSTATIC && LinkAt(reinterpret_cast<HWND>(l)) >= 0) {
        HDC dc = reinterpret_cast<HDC>(w);
        SetTextColor(dc, kLinkColour);
        SetBkMode(dc, TRANSPARENT);
        handled = true;
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    if (msg == WM_SETCURSOR && LinkAt(reinterpret_cast<HWND>(w)) >= 0) {
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        SetWindowLongPtrA(hwnd(), DWLP_MSGRESULT, TRUE);
        handled = true;
        return TRUE;
    }
    return 0;
}

}  // namespace tavrix::win32
