// The fixed tables of the send-keys language: key names of brace groups and hotkey strings, the keys that
// need the extended flag, and the fallbacks for Windows-1252 characters the keyboard layout cannot type.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavrix {

// Actions of the special rows of the name table; the values are the rows' codes.
enum class SendKeySpecial : std::uint8_t {
    CtrlDown = 0,
    CtrlUp = 1,
    AltDown = 2,
    AltUp = 3,
    ShiftDown = 4,
    ShiftUp = 5,
    LeftWinDown = 6,
    LeftWinUp = 7,
    RightWinDown = 8,
    RightWinUp = 9,
    Asc = 10,
    NumpadEnter = 11,
    Alt = 12,
};

struct SendKeyName {
    std::string_view name;
    bool special = false;
    std::uint8_t code = 0;  // virtual key, or a SendKeySpecial for special rows
};

inline constexpr std::size_t kSendKeyNameCount = 93;
extern const std::array<SendKeyName, kSendKeyNameCount> kSendKeyNameTable;

// The row whose name equals `name` ignoring ASCII case; nullptr when there is none.
const SendKeyName* FindSendKeyName(std::string_view name);

// Keys sent with the extended flag (the E0-prefixed keys of the enhanced keyboard).
bool IsExtendedKey(std::uint8_t vk);

// Dead keys a composition starts with, indexed by its high four bits; a space means no dead key. This is the
// full table; a sender blanks the entries its keyboard layout cannot use.
using DeadKeyTable = std::array<char, 8>;
inline constexpr DeadKeyTable kDeadKeys = {' ', ' ', '\xB4', '^', '~', '\xA8', '`', ' '};
inline constexpr int kDeadKeyTilde = 4;

// The letter a composition ends with, indexed by its low four bits.
inline constexpr std::string_view kCompositionLetters = " aAeEiIoOuUyYnN ";

// How to type a character 0x80-0xFF that no key produces: a value below 0x20 or above 0x7F is a code-page-437
// Alt code, 0x20-0x7F a composition (dead-key index, letter index); 0 means the table has nothing for it.
std::uint8_t AltCodeOf(unsigned char ch);

}  // namespace tavrix
