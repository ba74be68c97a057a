#include "script/builtins/hotkey_string.h"

#include "script/builtins/send_key_tables.h"

namespace tavrix {

// Reads: modifiers ("+", "^", "!", "#" in any order and number), then "<name>" or one character; the rest of
// the text is ignored.
std::optional<HotkeyKeys> ParseHotkeyString(Input& input, std::string_view text) {
    HotkeyKeys keys;
    std::size_t pos = 0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c == '+') {
            keys.shift = true;
        } else if (c == '^') {
            keys.ctrl = true;
        } else if (c == '!') {
            keys.alt = true;
        } else if (c == '#') {
            keys.win = true;
        } else {
            break;
        }
    }
    if (pos == text.size()) return std::nullopt;

    if (text[pos] == '<') {
        std::size_t close = text.find('>', pos + 1);
        if (close == std::string_view::npos) return std::nullopt;
        const SendKeyName* row = FindSendKeyName(text.substr(pos + 1, close - pos - 1));
        if (row == nullptr || row->special) return std::nullopt;
        keys.vk = row->code;
        return keys;
    }

    int key = input.CharToKey(text[pos]);
    if (key == -1) return std::nullopt;
    keys.vk = static_cast<std::uint8_t>(key & 0xFF);
    keys.shift = keys.shift || (key >> 8 & key::kLayoutShift) != 0;
    keys.ctrl = keys.ctrl || (key >> 8 & key::kLayoutCtrl) != 0;
    keys.alt = keys.alt || (key >> 8 & key::kLayoutAlt) != 0;
    return keys;
}

}  // namespace tavrix
