// Hotkeys registered on a message-only window of the thread that registers the first one; WM_HOTKEY reaches
// that window through the thread's message pump, which calls the registered function.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/hotkeys.h"

namespace tavrix {

// The class of the hotkey window, by which a test finds it among the message-only windows.
inline constexpr char kHotkeyWindowClass[] = "Tavrix Hotkeys";

class Win32Hotkeys : public Hotkeys {
  public:
    Win32Hotkeys();
    ~Win32Hotkeys() override;
    Win32Hotkeys(const Win32Hotkeys&) = delete;
    Win32Hotkeys& operator=(const Win32Hotkeys&) = delete;

    bool Register(int id, unsigned modifiers, std::uint8_t vk, std::function<void()> onPress) override;
    void Unregister(int id) override;
    int GlobalAtom(const std::string& text) override;

    // What the window procedure does with a WM_HOTKEY.
    void Deliver(int id);

  private:
    class HotkeyWindow;
    bool EnsureWindow();

    std::unique_ptr<HotkeyWindow> window_;
    std::map<int, std::function<void()>> registered_;
};

}  // namespace tavrix
