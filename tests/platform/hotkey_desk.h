// A hotkeys backend with the message queue that delivers its presses and a way to press a combination, so
// that the contract tests run the same cases against every backend.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/hotkeys.h"
#include "platform/messages.h"

namespace tavrix::test {

class HotkeyDesk {
  public:
    virtual ~HotkeyDesk() = default;
    virtual Hotkeys& hotkeys() = 0;
    virtual Messages& messages() = 0;
    // The user pressing modifiers + vk, as the system sees a key press.
    virtual void Press(unsigned modifiers, std::uint8_t vk) = 0;
};

#ifdef _WIN32
std::unique_ptr<HotkeyDesk> MakeWin32HotkeyDesk();
#endif

}  // namespace tavrix::test
