#include "ui/win32/tray_icon.h"

#include <shellapi.h>

#include <cstring>

#include "ui/win32/main_dialog_ids.h"

namespace tavrix::win32 {

namespace {

constexpr char kTrayWindowClass[] = "Tavrix Tray";

}  // namespace

bool CTrayIcon::Create(HINSTANCE instance, HWND owner, HICON icon, const std::string& tip, int menuResource,
                       Handlers handlers) {
    instance_ = instance;
    icon_ = icon;
    tip_ = tip;
    menuResource_ = menuResource;
    handlers_ = std::move(handlers);
    WNDCLASSEXA cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = &Window::Proc;
    cls.hInstance = instance;
    cls.lpszClassName = kTrayWindowClass;
    if (!RegisterWindowClass(cls)) return false;
    // Explorer announces a restart with this message; the icon is added again then.
    taskbarCreated_ = RegisterWindowMessageA("TaskbarCreated");
    return Window::Create(kTrayWindowClass, "", WS_POPUP, 0, 0, 0, 0, 0, owner, nullptr, instance) != nullptr;
}

NOTIFYICONDATAA CTrayIcon::Data() const {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof(data);
    data.hWnd = hwnd();
    data.uID = kTrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = WM_TRAYNOTIFY;
    data.hIcon = icon_;
    // The tip field holds 127 characters and the end.
    std::strncpy(data.szTip, tip_.c_str(), sizeof(data.szTip) - 1);
    return data;
}

bool CTrayIcon::Add(int attempts) {
    if (!hwnd()) return false;
    NOTIFYICONDATAA data = Data();
    for (int i = 0; i < attempts && !added_; ++i) added_ = Shell_NotifyIconA(NIM_ADD, &data) != 0;
    return added_;
}

void CTrayIcon::Remove() {
    if (!added_) return;
    NOTIFYICONDATAA data = Data();
    data.uFlags = 0;
    Shell_NotifyIconA(NIM_DELETE, &data);
    added_ = false;
}

void CTrayIcon::ShowMenu() {
    UniqueMenu menu(LoadMenuA(instance_, MAKEINTRESOURCEA(menuResource_)));
    HMENU popup = menu ? GetSubMenu(menu.get(), 0) : nullptr;
    if (!popup) return;
    const bool offersShow = handlers_.offersShow && handlers_.offersShow();
    DeleteMenu(popup, offersShow ? ID_TRAY_HIDE : ID_TRAY_SHOW, MF_BYCOMMAND);
    POINT at{};
    GetCursorPos(&at);
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(hwnd());
    const int command =
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd(), nullptr);
    PostMessageA(hwnd(), WM_NULL, 0, 0);
    if (command && handlers_.onCommand) handlers_.onCommand(command);
}

LRESULT CTrayIcon::HandleMessage(UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_TRAYNOTIFY) {
        if (static_cast<UINT>(l) == WM_LBUTTONDOWN && handlers_.onClick) handlers_.onClick();
        if (static_cast<UINT>(l) == WM_RBUTTONDOWN) ShowMenu();
        return 0;
    }
    if (taskbarCreated_ && msg == taskbarCreated_ && added_) {
        added_ = false;
        Add(1);
        return 0;
    }
    return Window::HandleMessage(msg, w, l);
}

}  // namespace tavrix::win32
