#pragma once

#include "platform/input.h"

namespace tavrix {

class Win32Input : public Input {
  public:
    void SendKeyEvent(std::uint8_t vk, std::uint8_t scan, unsigned flags) override;
    void SendMouseEvent(unsigned flags, int x, int y, int data) override;
    bool BlockInput(bool block) override;
    bool PostKeyMessage(WindowId window, unsigned message, std::uint32_t wParam,
                        std::uint32_t lParam) override;
    unsigned ScanCodeOf(std::uint8_t vk) override;
    int CharToKey(char ch) override;
    std::string LayoutName() override;
    std::int16_t KeyState(std::uint8_t vk) override;
    std::int16_t AsyncKeyState(std::uint8_t vk) override;
    KeyboardState ThreadKeyboardState() override;
    void SetThreadKeyboardState(const KeyboardState& state) override;
    std::uint32_t CurrentThreadId() override;
    std::uint32_t WindowThreadId(WindowId window) override;
    bool AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) override;
    WindowId ForegroundWindow() override;
    bool SetForegroundWindow(WindowId window) override;
    WindowId TaskbarWindow() override;
    WindowId ParentWindow(WindowId window) override;
    bool IsMinimized(WindowId window) override;
    void RestoreWindow(WindowId window) override;
};

}  // namespace tavrix
