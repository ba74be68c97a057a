#include "platform/win32/win32_hotkeys.h"

#include <windows.h>

#include "platform/win32/win32_window_handles.h"

namespace tavrix {

struct Win32Hotkeys::Window {
    win32::WindowHandle handle;
};

namespace {

LRESULT CALLBACK HotkeyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY) {
        if (auto* owner = reinterpret_cast<Win32Hotkeys*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
            owner->Deliver(static_cast<int>(wParam));
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterHotkeyWindowClass() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = HotkeyWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kHotkeyWindowClass;
    return RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

Win32Hotkeys::Win32Hotkeys() : window_(std::make_unique<Window>()) {}

Win32Hotkeys::~Win32Hotkeys() {
    for (const auto& [id, onPress] : registered_) UnregisterHotKey(window_->handle.get(), id);
}

bool Win32Hotkeys::EnsureWindow() {
    if (window_->handle.get()) return true;
    if (!RegisterHotkeyWindowClass()) return false;
    HWND window = CreateWindowExA(0, kHotkeyWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (!window) return false;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    window_->handle.Reset(window);
    return true;
}

bool Win32Hotkeys::Register(int id, unsigned modifiers, std::uint8_t vk, std::function<void()> onPress) {
    if (registered_.count(id) || !EnsureWindow()) return false;
    if (!RegisterHotKey(window_->handle.get(), id, modifiers, vk)) return false;
    registered_[id] = std::move(onPress);
    return true;
}

void Win32Hotkeys::Unregister(int id) {
    if (!registered_.erase(id)) return;
    UnregisterHotKey(window_->handle.get(), id);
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
