// Before a robot started by its hotkey runs its first line, the user lets go of the hotkey's modifiers:
// otherwise a Ctrl still held would turn the robot's own keys into shortcuts.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace tavrix {

inline constexpr std::uint32_t kModifierReleaseTimeoutMs = 1000;

enum class ModifierWait { Released, TimedOut, QuitRequested };

// Waits until no key of `modifiers` (hotkey_mod bits) is down, at most `timeoutMs` by the platform's clock,
// serving the message queue meanwhile so hotkeys and the window stay live. A quit request seen in the queue
// ends the wait at once; the caller owns that request then.
ModifierWait WaitForModifiersReleased(Platform& platform, unsigned modifiers,
                                      std::uint32_t timeoutMs = kModifierReleaseTimeoutMs);

}  // namespace tavrix
