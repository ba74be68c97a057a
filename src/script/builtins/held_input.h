// The system input as a robot run uses it: every key and mouse button pressed through it and not let go again
// is remembered, so that whatever a run leaves down ("{CTRLDOWN}" without "{CTRLUP}", a MOUSEDOWN without its
// MOUSEUP, a send stopped between a key's press and release) can be released when the run ends. Keys posted
// to a window are not the system's and are not remembered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input.h"

namespace tavrix {

class HeldInput : public Input {
  public:
    explicit HeldInput(Input& system) : system_(system) {}

    void SendKeyEvent(std::uint8_t vk, std::uint8_t scan, unsigned flags) override;
    void SendMouseEvent(unsigned flags, int x, int y, int data) override;
    // Lets go of every key and button pressed through this input and still down, the latest pressed first, so
    // that a modifier held around a click or a key is released after it.
    void ReleaseHeld();
    bool HoldsAny() const { return !held_.empty(); }

    bool BlockInput(bool block) override { return system_.BlockInput(block); }
    bool PostKeyMessage(WindowId window, unsigned message, std::uint32_t wParam,
                        std::uint32_t lParam) override {
        return system_.PostKeyMessage(window, message, wParam, lParam);
    }
    unsigned ScanCodeOf(std::uint8_t vk) override { return system_.ScanCodeOf(vk); }
    int CharToKey(char ch) override { return system_.CharToKey(ch); }
    std::string LayoutName() override { return system_.LayoutName(); }
    std::int16_t KeyState(std::uint8_t vk) override { return system_.KeyState(vk); }
    std::int16_t AsyncKeyState(std::uint8_t vk) override { return system_.AsyncKeyState(vk); }
    KeyboardState ThreadKeyboardState() override { return system_.ThreadKeyboardState(); }
    void SetThreadKeyboardState(const KeyboardState& state) override {
        system_.SetThreadKeyboardState(state);
    }
    std::uint32_t CurrentThreadId() override { return system_.CurrentThreadId(); }
    std::uint32_t WindowThreadId(WindowId window) override { return system_.WindowThreadId(window); }
    bool AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) override {
        return system_.AttachThreadInput(from, to, attach);
    }
    WindowId ForegroundWindow() override { return system_.ForegroundWindow(); }
    bool SetForegroundWindow(WindowId window) override { return system_.SetForegroundWindow(window); }
    WindowId TaskbarWindow() override { return system_.TaskbarWindow(); }
    WindowId ParentWindow(WindowId window) override { return system_.ParentWindow(window); }
    bool IsMinimized(WindowId window) override { return system_.IsMinimized(window); }
    void RestoreWindow(WindowId window) override { system_.RestoreWindow(window); }

  private:
    // A key by its virtual key (with the scan code and extended flag of its press), or a mouse button by the
    // event that releases it.
    struct Held {
        bool button = false;
        std::uint8_t vk = 0;
        std::uint8_t scan = 0;
        unsigned flags = 0;
        bool operator==(const Held& other) const {
            return button == other.button && (button ? flags == other.flags : vk == other.vk);
        }
    };
    void Pressed(const Held& held);
    void Released(const Held& held);

    Input& system_;
    std::vector<Held> held_;  // in the order pressed
};

}  // namespace tavrix
