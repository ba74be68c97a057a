#include "ui/win32/measure_path_dlg.h"

#include <string>

#include "ui/win32/input_robot_dlg_ids.h"

namespace tavrix::win32 {

namespace {

constexpr int kHotkeyPoint1 = 1;
constexpr int kHotkeyPoint2 = 2;
constexpr UINT_PTR kTimerLive = 1;
constexpr UINT kLivePeriodMs = 100;

Point Pointer() {
    POINT p{};
    GetCursorPos(&p);
    return Point{p.x, p.y};
}

}  // namespace

bool CMouseMovePathMesure::OnInit() {
    RegisterHotKey(hwnd(), kHotkeyPoint1, MOD_CONTROL | MOD_ALT, '1');
    RegisterHotKey(hwnd(), kHotkeyPoint2, MOD_CONTROL | MOD_ALT, '2');
    SetTimer(hwnd(), kTimerLive, kLivePeriodMs, nullptr);
    Show();
    return true;
}

void CMouseMovePathMesure::OnTimer(UINT_PTR id) {
    if (id == kTimerLive) Show();
}

void CMouseMovePathMesure::Show() {
    const Point live = Pointer();
    SetDlgItemTextA(hwnd(), IDC_MEASURE_POINT1, measure_.Point1Text(live).c_str());
    SetDlgItemTextA(hwnd(), IDC_MEASURE_POINT2, measure_.Point2Text(live).c_str());
    SetDlgItemTextA(hwnd(), IDC_MEASURE_RELATIVE, measure_.RelativeMoveText(live).c_str());
}

INT_PTR CMouseMovePathMesure::HandleMessage(UINT msg, WPARAM w, LPARAM /*l*/, bool& handled) {
    if (msg == WM_DESTROY) {
        KillTimer(hwnd(), kTimerLive);
        UnregisterHotKey(hwnd(), kHotkeyPoint1);
        UnregisterHotKey(hwnd(), kHotkeyPoint2);
        return 0;
    }
    if (msg != WM_HOTKEY) return 0;
    handled = true;
    if (static_cast<int>(w) == kHotkeyPoint1) measure_.SetPoint1(Pointer());
    if (static_cast<int>(w) == kHotkeyPoint2) measure_.SetPoint2(Pointer());
    Show();
    return 0;
}

}  // namespace tavrix::win32
