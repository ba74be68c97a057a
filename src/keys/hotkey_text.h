// Hotkey display texts ("Ctrl + Shift + M", "None"), their registering notation ("^+M") and the text a key
// capture field shows for a key press.
#pragma once

#include <string>
#include <string_view>

namespace tavrix {

// What StartKey and EndKey hold when no hotkey is set, and what a capture field shows for a refused key.
inline constexpr char kNoHotkey[] = "None";

// The modifiers held at a key press. The Windows key is not a hotkey modifier.
struct ModifierState {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// One of the eight display prefixes, modifiers always in the order Ctrl, Shift, Alt ("" when none is held).
std::string_view HotkeyPrefix(ModifierState held);

// The display text with its modifier prefix replaced by "^", "+" and "!" (Ctrl, Shift, Alt); a text without a
// prefix (compared case-sensitively) comes back unchanged.
std::string HotkeyTextToNotation(std::string_view displayText);

// Keys that cannot be a hotkey (Tab, Enter, Esc, the keypad digits, media keys and the like).
bool IsRefusedHotkeyCode(int code);

// The text a key capture field shows after a key-down of `code` with `held` modifiers: the bare key name
// outside hotkey mode; in hotkey mode "None" for a refused key, else the modifier prefix and the key name
// (the name left out for Shift, Ctrl and Alt themselves, so that "Ctrl + " shows while only Ctrl is held).
std::string CaptureKeyText(int code, ModifierState held, bool hotkeyMode);

}  // namespace tavrix
