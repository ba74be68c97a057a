#include "playback/modifier_release.h"

#include <initializer_list>

namespace tavrix {

namespace {

// How long to sleep between two looks at the keyboard: short against the wait a user notices.
constexpr std::uint32_t kPollMs = 5;

bool IsDown(Input& input, std::uint8_t vk) {
    return (static_cast<std::uint16_t>(input.AsyncKeyState(vk)) & 0x8000) != 0;
}

bool AnyHeld(Input& input, unsigned modifiers) {
    struct ModifierKeys {
        unsigned bit;
        std::initializer_list<std::uint8_t> keys;
    };
    const ModifierKeys table[] = {
        {hotkey_mod::kCtrl, {key::kControl}},
        {hotkey_mod::kShift, {key::kShift}},
        {hotkey_mod::kAlt, {key::kMenu}},
        {hotkey_mod::kWin, {key::kLeftWin, key::kRightWin}},
    };
    for (const ModifierKeys& entry : table) {
        if ((modifiers & entry.bit) == 0) continue;
        for (std::uint8_t vk : entry.keys) {
            if (IsDown(input, vk)) return true;
        }
    }
    return false;
}

}  // namespace

ModifierWait WaitForModifiersReleased(Platform& platform, unsigned modifiers, std::uint32_t timeoutMs) {
    const std::uint32_t start = platform.clock.TickCount();
    for (;;) {
        if (platform.messages.PumpPending()) return ModifierWait::QuitRequested;
        if (!AnyHeld(platform.input, modifiers)) return ModifierWait::Released;
        if (platform.clock.TickCount() - start >= timeoutMs) return ModifierWait::TimedOut;
        platform.clock.Sleep(kPollMs);
    }
}

}  // namespace tavrix
