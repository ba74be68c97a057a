#include "keys/hotkey_text.h"

#include <array>

#include "keys/key_names.h"

namespace tavrix {

namespace {

struct PrefixNotation {
    std::string_view prefix;
    std::string_view symbols;
};

// Longer prefixes first: "Ctrl + " is also the start of "Ctrl + Shift + ".
constexpr PrefixNotation kPrefixNotations[] = {
    {"Ctrl + Shift + Alt + ", "^+!"},
    {"Ctrl + Shift + ", "^+"},
    {"Ctrl + Alt + ", "^!"},
    {"Shift + Alt + ", "+!"},
    {"Ctrl + ", "^"},
    {"Shift + ", "+"},
    {"Alt + ", "!"},
};

struct CodeRange {
    int first;
    int last;
};

constexpr CodeRange kRefusedCodes[] = {
    {3, 3},     {5, 6},     {8, 9},     {12, 13},   {19, 21},   {23, 23},   {25, 25},
    {27, 31},   {33, 34},   {42, 44},   {46, 47},   {91, 93},   {95, 105},  {144, 144},
    {146, 150}, {166, 183}, {225, 231}, {233, 236}, {239, 251}, {253, 254},
};

constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkMenu = 18;

}  // namespace

std::string_view HotkeyPrefix(ModifierState held) {
    // Indexed by the bits Ctrl 4, Shift 2, Alt 1.
    static constexpr std::array<std::string_view, 8> kPrefixes{
        "",        "Alt + ",        "Shift + ",        "Shift + Alt + ",
        "Ctrl + ", "Ctrl + Alt + ", "Ctrl + Shift + ", "Ctrl + Shift + Alt + ",
    };
    return kPrefixes[(held.ctrl ? 4 : 0) | (held.shift ? 2 : 0) | (held.alt ? 1 : 0)];
}

std::string HotkeyTextToNotation(std::string_view displayText) {
    for (const PrefixNotation& entry : kPrefixNotations) {
        if (displayText.starts_with(entry.prefix)) {
            return std::string(entry.symbols) + std::string(displayText.substr(entry.prefix.size()));
        }
    }
    return std::string(displayText);
}

bool IsRefusedHotkeyCode(int code) {
    for (const CodeRange& range : kRefusedCodes) {
        if (code >= range.first && code <= range.last) return true;
    }
    return false;
}

std::string CaptureKeyText(int code, ModifierState held, bool hotkeyMode) {
    std::string name = KeyCodeToName(code);
    if (!hotkeyMode) return name;
    if (IsRefusedHotkeyCode(code)) return kNoHotkey;
    if (code == kVkShift || code == kVkControl || code == kVkMenu) name.clear();
    return std::string(HotkeyPrefix(held)) + name;
}

}  // namespace tavrix
