#include "ui/win32/colour_picker_dlg.h"

#include <commctrl.h>
#include <commdlg.h>

#include <string>

#include "ui/insert_panels.h"
#include "ui/win32/input_robot_dlg_ids.h"

namespace tavrix::win32 {

namespace {

constexpr UINT_PTR kPickSubclassId = 0x5043;

std::uint32_t ScreenPixel(Point p) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return colour == CLR_INVALID ? 0 : static_cast<std::uint32_t>(colour);
}

}  // namespace

bool CColorPickerDlg::OnInit() {
    SetWindowSubclass(GetDlgItem(hwnd(), IDC_PICK_ICON), PickProc, kPickSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
    SetColour(0);
    return true;
}

bool CColorPickerDlg::OnCommand(int id, int code, HWND /*control*/) {
    if (id == IDC_PICK_GET_COLOUR && code == BN_CLICKED) {
        ChooseFromSystem();
        return true;
    }
    if (id == IDOK) {
        addPosition_ = IsDlgButtonChecked(hwnd(), IDC_PICK_ADD_POSITION) == BST_CHECKED;
        EndDialog(IDOK);
        return true;
    }
    return false;
}

void CColorPickerDlg::ChooseFromSystem() {
    static COLORREF custom[16] = {};  // the chooser's custom colours while the program runs
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = hwnd();
    choose.rgbResult = colour_;
    choose.lpCustColors = custom;
    choose.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT;
    if (ChooseColorA(&choose)) SetColour(choose.rgbResult);
}

void CColorPickerDlg::SetColour(std::uint32_t colour) {
    colour_ = colour;
    previewBrush_.reset(CreateSolidBrush(colour));
    SetDlgItemTextA(hwnd(), IDC_PICK_RGB, ColourRgbText(colour).c_str());
    SetDlgItemTextA(hwnd(), IDC_PICK_HEX, ColourHexText(colour).c_str());
    InvalidateRect(GetDlgItem(hwnd(), IDC_PICK_PREVIEW), nullptr, TRUE);
}

void CColorPickerDlg::BeginPick() {
    picking_ = true;
    SetCapture(hwnd());
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32515)));  // IDC_CROSS
}

void CColorPickerDlg::PickAt(Point screen) {
    position_ = screen;
    SetDlgItemTextA(hwnd(), IDC_PICK_POSITION, PointText(screen).c_str());
    SetColour(ScreenPixel(screen));
}

void CColorPickerDlg::EndPick() {
    picking_ = false;
    if (GetCapture() == hwnd()) ReleaseCapture();
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));  // IDC_ARROW
}

INT_PTR CColorPickerDlg::HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) {
    switch (msg) {
        case WM_MOUSEMOVE:
            if (!picking_) return 0;
            {
                POINT p{};
                GetCursorPos(&p);
                PickAt(Point{p.x, p.y});
            }
            handled = true;
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (picking_) EndPick();
            return 0;
        case WM_CTLCOLORSTATIC:
            if (reinterpret_cast<HWND>(l) != GetDlgItem(hwnd(), IDC_PICK_PREVIEW) || !previewBrush_) return 0;
            SetBkColor(reinterpret_cast<HDC>(w), colour_);
            handled = true;
            return reinterpret_cast<INT_PTR>(previewBrush_.get());
        default:
            return 0;
    }
}

// A press on "Pick" starts the drag; the dialog takes the mouse until the button is let go.
LRESULT CALLBACK CColorPickerDlg::PickProc(HWND window, UINT msg, WPARAM w, LPARAM l, UINT_PTR /*id*/,
                                           DWORD_PTR self) {
    if (msg == WM_LBUTTONDOWN) {
        reinterpret_cast<CColorPickerDlg*>(self)->BeginPick();
        return 0;
    }
    if (msg == WM_NCDESTROY) RemoveWindowSubclass(window, PickProc, kPickSubclassId);
    return DefSubclassProc(window, msg, w, l);
}

}  // namespace tavrix::win32
