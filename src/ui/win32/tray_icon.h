// The program's icon in the notification area: a click shows the main window, a right click opens the tray
// menu. Its own hidden window, owned by the main window, receives the icon's notifications.
#pragma once

#include <functional>
#include <string>

#include <windows.h>

#include <shellapi.h>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_window.h"

namespace tavrix::win32 {

inline constexpr UINT WM_TRAYNOTIFY = 0x8001;
inline constexpr UINT kTrayIconId = 128;

class CTrayIcon : public Window {
  public:
    ~CTrayIcon() override { Remove(); }

    struct Handlers {
        std::function<void()> onClick;               // a left click on the icon
        std::function<bool()> offersShow;            // the menu offers "Show" (else "Hide")
        std::function<void(int command)> onCommand;  // a command chosen in the menu
    };

    // Makes the hidden window; the icon appears with Add.
    bool Create(HINSTANCE instance, HWND owner, HICON icon, const std::string& tip, int menuResource,
                Handlers handlers);
    // Adds the icon, trying `attempts` times in all (the notification area may not be up yet at logon).
    bool Add(int attempts);
    void Remove();
    bool added() const { return added_; }

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM w, LPARAM l) override;

  private:
    NOTIFYICONDATAA Data() const;
    void ShowMenu();

    HINSTANCE instance_ = nullptr;
    HICON icon_ = nullptr;
    std::string tip_;
    int menuResource_ = 0;
    Handlers handlers_;
    bool added_ = false;
    UINT taskbarCreated_ = 0;
};

}  // namespace tavrix::win32
