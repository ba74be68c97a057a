// Hotkey strings: modifier characters followed by one key, either a character or a name in angle brackets
// ("^!<F1>", "+a"). The registration of robot, capture and script hotkeys reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/input.h"

namespace tavrix {

struct HotkeyKeys {
    std::uint8_t vk = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool win = false;
    bool operator==(const HotkeyKeys&) const = default;
};

// nullopt for an unterminated "<", a name that is not a plain key of the name table, no key after the
// modifiers, or a character no key of the layout produces.
std::optional<HotkeyKeys> ParseHotkeyString(Input& input, std::string_view text);

}  // namespace tavrix
