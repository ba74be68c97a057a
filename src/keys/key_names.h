// The key-name table: the keyboard vocabulary of script lines, hotkey texts and the key capture fields.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrix {

struct KeyName {
    int code;          // Windows virtual-key code, 1 to 254
    const char* name;  // exactly as robot files store it
};

// Every named key in ascending code order.
std::span<const KeyName> KeyTable();

// The code KeyNameToCode answers for a text that is not a key name: the digit key "9". Callers that press
// the key they get keep working on such text; callers that can report a bad name use FindKeyCode instead.
inline constexpr int kUnknownKeyNameCode = 57;

// The code of `name` (exact, case-sensitive), or nothing when no key has that name.
std::optional<int> FindKeyCode(std::string_view name);

// The code of `name`, or kUnknownKeyNameCode when no key has that name.
int KeyNameToCode(std::string_view name);

// The name of `code`, or the empty text for a code without a name (any int is accepted).
std::string KeyCodeToName(int code);

}  // namespace tavrix
