#include "platform/win32/win32_hotkeys.h"

#include <windows.h>

#include "platform/win32/win32_window.h"

namespace tavrix {

// A message-only window that hands its WM_HOTKEY to the hotkeys.
class Win32Hotkeys::HotkeyWindow : public win32::Window {
  public:
    explicit HotkeyWindow(Win32Hotkeys& owner) : owner_(owner) {}

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM w, LPARAM l) override {
        if (msg != WM_HOTKEY) return Window::HandleMessage(msg, w, l);
        owner_.Deliver(static_cast<int>(w));
        return 0;
    }

  private:
    Win32Hotkeys& owner_;
};

Win32Hotkeys::Win32Hotkeys() : window_(std::make_unique<HotkeyWindow>(*this)) {}

Win32Hotkeys::~Win32Hotkeys() {
    for (const auto& [id, onPress] : registered_) UnregisterHotKey(window_->hwnd(), id);
}

bool Win32Hotkeys::EnsureWindow() {
    if (window_->hwnd()) return true;
    WNDCLASSEXA cls{};
    cls.lpszClassName = kHotkeyWindowClass;
    return win32::RegisterWindowClass(cls) &&
           window_->Create(kHotkeyWindowClass, "", 0, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           GetModuleHandleA(nullptr)) != nullptr;
}

bool Win32Hotkeys::Register(int id, unsigned modifiers, std::uint8_t vk, std::function<void()> onPress) {
    if (registered_.count(id) || !EnsureWindow()) return false;
    if (!RegisterHotKey(window_->hwnd(), id, modifiers, vk)) return false;
    registered_[id] = std::move(onPress);
    return true;
}

void Win32Hotkeys::Unregister(int id) {
    if (!registered_.erase(id)) return;
    UnregisterHotKey(window_->hwnd(), id);
}

// "#123" would name the integer atom 123 instead of a string atom; a leading blank keeps such a text apart.
int Win32Hotkeys::GlobalAtom(const std::string& text) {
    const std::string name = !text.empty() && text[0] == '#' ? " " + text : text;
    return GlobalAddAtomA(name.c_str());
}

void Win32Hotkeys::Deliver(int id) {
    auto it = registered_.find(id);
    if (it == registered_.end()) return;
    std::function<void()> onPress = it->second;  // the function may release its own hotkey
    onPress();
}

}  // namespace tavrix
