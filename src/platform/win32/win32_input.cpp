#include "platform/win32/win32_input.h"

#include <windows.h>

#include "platform/win32/win32_handles.h"

namespace tavrix {

using win32::ToHwnd;
using win32::ToWindowId;

void Win32Input::SendKeyEvent(std::uint8_t vk, std::uint8_t scan, unsigned flags) {
    keybd_event(vk, scan, flags, 0);
}

void Win32Input::SendMouseEvent(unsigned flags, int x, int y, int data) {
    mouse_event(flags, static_cast<DWORD>(x), static_cast<DWORD>(y), static_cast<DWORD>(data), 0);
}

bool Win32Input::BlockInput(bool block) {
    win32::Library user32("user32.dll");
    auto* blockInput = user32.Get<decltype(::BlockInput)>("BlockInput");
    return blockInput && blockInput(block ? TRUE : FALSE) != 0;
}

bool Win32Input::PostKeyMessage(WindowId window, unsigned message, std::uint32_t wParam,
                                std::uint32_t lParam) {
    return PostMessageA(ToHwnd(window), message, wParam, static_cast<LPARAM>(lParam)) != 0;
}

unsigned Win32Input::ScanCodeOf(std::uint8_t vk) {
    return MapVirtualKeyA(vk, 0);
}

int Win32Input::CharToKey(char ch) {
    SHORT key = VkKeyScanA(ch);
    return key == -1 ? -1 : static_cast<int>(static_cast<std::uint16_t>(key));
}

std::string Win32Input::LayoutName() {
    char name[KL_NAMELENGTH] = {};
    if (!GetKeyboardLayoutNameA(name)) return {};
    return name;
}

std::int16_t Win32Input::KeyState(std::uint8_t vk) {
    return GetKeyState(vk);
}

std::int16_t Win32Input::AsyncKeyState(std::uint8_t vk) {
    return GetAsyncKeyState(vk);
}

KeyboardState Win32Input::ThreadKeyboardState() {
    KeyboardState state{};
    GetKeyboardState(state.data());
    return state;
}

void Win32Input::SetThreadKeyboardState(const KeyboardState& state) {
    KeyboardState copy = state;
    SetKeyboardState(copy.data());
}

std::uint32_t Win32Input::CurrentThreadId() {
    return GetCurrentThreadId();
}

std::uint32_t Win32Input::WindowThreadId(WindowId window) {
    return GetWindowThreadProcessId(ToHwnd(window), nullptr);
}

bool Win32Input::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) {
    return ::AttachThreadInput(from, to, attach ? TRUE : FALSE) != 0;
}

WindowId Win32Input::ForegroundWindow() {
    return ToWindowId(GetForegroundWindow());
}

bool Win32Input::SetForegroundWindow(WindowId window) {
    return ::SetForegroundWindow(ToHwnd(window)) != 0;
}

WindowId Win32Input::TaskbarWindow() {
    return ToWindowId(FindWindowA("Shell_TrayWnd", nullptr));
}

WindowId Win32Input::ParentWindow(WindowId window) {
    return ToWindowId(GetParent(ToHwnd(window)));
}

bool Win32Input::IsMinimized(WindowId window) {
    return IsIconic(ToHwnd(window)) != 0;
}

void Win32Input::RestoreWindow(WindowId window) {
    ShowWindow(ToHwnd(window), SW_RESTORE);
}

}  // namespace tavrix
