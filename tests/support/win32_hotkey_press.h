// The user pressing a hotkey combination on the real system: synthetic keyboard input, which the system
// checks against its registered hotkeys as it does typed keys.
#pragma once

#include <cstdint>

namespace tavrix::test {

// `modifiers` in the hotkey bits (Alt 1, Ctrl 2, Shift 4, Win 8): each is held down around the key.
void PressHotkeyCombination(unsigned modifiers, std::uint8_t vk);

}  // namespace tavrix::test
