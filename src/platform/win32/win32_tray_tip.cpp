// Tray balloons on a notification icon of the backend's own: added for the balloon and removed when its time
// is up (the engine's message pump delivers the timer), or when the backend goes.
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <algorithm>

#include "platform/win32/win32_dialogs.h"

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

LRESULT CALLBACK TrayHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kRemoveTimer) {
        KillTimer(window, kRemoveTimer);
        RemoveIcon(window);
        return 0;
    }
    if (message == WM_DESTROY) RemoveIcon(window);
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateTrayHost() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = TrayHostProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kTrayHostClass;
    if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
    return CreateWindowExA(0, kTrayHostClass, "", 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr),
                           nullptr);
}

void CopyCut(const std::string& text, char* target, std::size_t size) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::copy_n(text.begin(), n, target);
    target[n] = '\0';
}

}  // namespace

bool Win32Dialogs::ShowTrayTip(const TrayTip& tip) {
    if (!trayHost_) trayHost_.reset(CreateTrayHost());
    HWND host = trayHost_.get();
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
        SetTimer(host, kRemoveTimer, static_cast<UINT>(tip.timeoutMs > 0 ? tip.timeoutMs : kDefaultShowMs),
                 nullptr);
    return shown;
}

}  // namespace tavrix
