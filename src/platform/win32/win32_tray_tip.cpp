// Tray balloons on a notification icon of the backend's own: added for the balloon and removed when its time
// is up (the engine's message pump delivers the timer), or when the backend goes.
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <algorithm>

#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_tray_tip.h"

namespace tavrix {

namespace {

constexpr char kTrayHostClass[] = "Tavrix tray tip";
constexpr UINT kIconId = 1;
constexpr UINT_PTR kRemoveTimer = 1;
constexpr int kDefaultShowMs = 10000;

void RemoveIcon(HWND host) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = host;
    icon.uID = kIconId;
    Shell_NotifyIconA(NIM_DELETE, &icon);
}

void CopyCut(const std::string& text, char* target, std::size_t size) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::copy_n(text.begin(), n, target);
    target[n] = '\0';
}

}  // namespace

namespace win32 {

// Destroyed here rather than by the base, so that WM_DESTROY still reaches this object and removes the icon.
TrayHost::~TrayHost() {
    Destroy();
}

HWND TrayHost::Ensure() {
    if (hwnd()) return hwnd();
    WNDCLASSEXA cls{};
    cls.lpszClassName = kTrayHostClass;
    if (!RegisterWindowClass(cls)) return nullptr;
    return Create(kTrayHostClass, "", 0, 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr));
}

void TrayHost::RemoveIconAfter(UINT ms) {
    SetTimer(hwnd(), kRemoveTimer, ms, nullptr);
}

LRESULT TrayHost::HandleMessage(UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_TIMER && w == kRemoveTimer) {
        KillTimer(hwnd(), kRemoveTimer);
        RemoveIcon(hwnd());
        return 0;
    }
    if (msg == WM_DESTROY) RemoveIcon(hwnd());
    return Window::HandleMessage(msg, w, l);
}

}  // namespace win32

bool Win32Dialogs::ShowTrayTip(const TrayTip& tip) {
    HWND host = trayHost_.Ensure();
    if (!host) return false;
    NOTIFYICONDATAA icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = host;
    icon.uID = kIconId;
    icon.uFlags = NIF_ICON | NIF_TIP | NIF_INFO;
    icon.hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1));
    if (!icon.hIcon) icon.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    CopyCut(tip.title, icon.szTip, sizeof icon.szTip);
    CopyCut(tip.title, icon.szInfoTitle, sizeof icon.szInfoTitle);
    CopyCut(tip.text, icon.szInfo, sizeof icon.szInfo);
    icon.uTimeout = static_cast<UINT>(tip.timeoutMs);
    icon.dwInfoFlags = tip.iconFlags;
    const bool shown = Shell_NotifyIconA(NIM_MODIFY, &icon) || Shell_NotifyIconA(NIM_ADD, &icon);
    if (shown)
        trayHost_.RemoveIconAfter(static_cast<UINT>(tip.timeoutMs > 0 ? tip.timeoutMs : kDefaultShowMs));
    return shown;
}

}  // namespace tavrix
