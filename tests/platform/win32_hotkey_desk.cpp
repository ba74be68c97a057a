// The Win32 hotkeys with the thread's own message queue, pressed as keyboard input.
#include "hotkey_desk.h"
#include "platform/win32/win32_hotkeys.h"
#include "platform/win32/win32_messages.h"
#include "support/win32_hotkey_press.h"

namespace tavrix::test {
namespace {

class Win32HotkeyDesk : public HotkeyDesk {
  public:
    Hotkeys& hotkeys() override { return hotkeys_; }
    Messages& messages() override { return messages_; }
    void Press(unsigned modifiers, std::uint8_t vk) override { PressHotkeyCombination(modifiers, vk); }

  private:
    Win32Hotkeys hotkeys_;
    Win32Messages messages_;
};

}  // namespace

std::unique_ptr<HotkeyDesk> MakeWin32HotkeyDesk() {
    return std::make_unique<Win32HotkeyDesk>();
}

}  // namespace tavrix::test
