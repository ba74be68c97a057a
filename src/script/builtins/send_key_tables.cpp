#include "script/builtins/send_key_tables.h"

#include <algorithm>

#include "base/ascii_case.h"

namespace tavrix {

namespace {

constexpr SendKeyName Plain(std::string_view name, std::uint8_t vk) {
    return {name, false, vk};
}
constexpr SendKeyName Special(std::string_view name, SendKeySpecial action) {
    return {name, true, static_cast<std::uint8_t>(action)};
}

}  // namespace

namespace {

constexpr std::array<SendKeyName, kSendKeyNameCount> kRows = {{
    Plain("BACKSPACE", 0x08),
    Plain("BS", 0x08),
    Plain("DEL", 0x2E),
    Plain("DELETE", 0x2E),
    Plain("DOWN", 0x28),
    Plain("END", 0x23),
    Plain("ENTER", 0x0D),
    Plain("ESC", 0x1B),
    Plain("ESCAPE", 0x1B),
    Plain("F1", 0x70),
    Plain("F2", 0x71),
    Plain("F3", 0x72),
    Plain("F4", 0x73),
    Plain("F5", 0x74),
    Plain("F6", 0x75),
    Plain("F7", 0x76),
    Plain("F8", 0x77),
    Plain("F9", 0x78),
    Plain("F10", 0x79),
    Plain("F11", 0x7A),
    Plain("F12", 0x7B),
    Plain("HOME", 0x24),
    Plain("INS", 0x2D),
    Plain("INSERT", 0x2D),
    Plain("LEFT", 0x25),
    Plain("PGDN", 0x22),
    Plain("PGUP", 0x21),
    Plain("RIGHT", 0x27),
    Plain("SPACE", 0x20),
    Plain("TAB", 0x09),
    Plain("UP", 0x26),
    Plain("PRINTSCREEN", 0x2C),
    Plain("LWIN", 0x5B),
    Plain("RWIN", 0x5C),
    Plain("SCROLLLOCK", 0x91),
    Plain("NUMLOCK", 0x90),
    Plain("CTRLBREAK", 0x03),
    Plain("PAUSE", 0x13),
    Plain("CAPSLOCK", 0x14),
    Plain("NUMPAD0", 0x60),
    Plain("NUMPAD1", 0x61),
    Plain("NUMPAD2", 0x62),
    Plain("NUMPAD3", 0x63),
    Plain("NUMPAD4", 0x64),
    Plain("NUMPAD5", 0x65),
    Plain("NUMPAD6", 0x66),
    Plain("NUMPAD7", 0x67),
    Plain("NUMPAD8", 0x68),
    Plain("NUMPAD9", 0x69),
    Plain("NUMPADMULT", 0x6A),
    Plain("NUMPADADD", 0x6B),
    Plain("NUMPADSUB", 0x6D),
    Plain("NUMPADDOT", 0x6E),
    Plain("NUMPADDIV", 0x6F),
    Plain("APPSKEY", 0x5D),
    Plain("LCTRL", 0xA2),
    Plain("RCTRL", 0xA3),
    Plain("LALT", 0xA4),
    Plain("RALT", 0xA5),
    Plain("LSHIFT", 0xA0),
    Plain("RSHIFT", 0xA1),
    Plain("SLEEP", 0x5F),
    Plain("BROWSER_BACK", 0xA6),
    Plain("BROWSER_FORWARD", 0xA7),
    Plain("BROWSER_REFRESH", 0xA8),
    Plain("BROWSER_STOP", 0xA9),
    Plain("BROWSER_SEARCH", 0xAA),
    Plain("BROWSER_FAVORTIES", 0xAB),  // spelled so in every robot that uses it
    Plain("BROWSER_HOME", 0xAC),
    Plain("VOLUME_MUTE", 0xAD),
    Plain("VOLUME_DOWN", 0xAE),
    Plain("VOLUME_UP", 0xAF),
    Plain("MEDIA_NEXT", 0xB0),
    Plain("MEDIA_PREV", 0xB1),
    Plain("MEDIA_STOP", 0xB2),
    Plain("MEDIA_PLAY_PAUSE", 0xB3),
    Plain("LAUNCH_MAIL", 0xB4),
    Plain("LAUNCH_MEDIA", 0xB5),
    Plain("LAUNCH_APP1", 0xB6),
    Plain("LAUNCH_APP2", 0xB7),
    Special("CTRLDOWN", SendKeySpecial::CtrlDown),
    Special("CTRLUP", SendKeySpecial::CtrlUp),
    Special("ALTDOWN", SendKeySpecial::AltDown),
    Special("ALTUP", SendKeySpecial::AltUp),
    Special("SHIFTDOWN", SendKeySpecial::ShiftDown),
    Special("SHIFTUP", SendKeySpecial::ShiftUp),
    Special("LWINDOWN", SendKeySpecial::LeftWinDown),
    Special("LWINUP", SendKeySpecial::LeftWinUp),
    Special("RWINDOWN", SendKeySpecial::RightWinDown),
    Special("RWINUP", SendKeySpecial::RightWinUp),
    Special("ASC", SendKeySpecial::Asc),
    Special("NUMPADENTER", SendKeySpecial::NumpadEnter),
    Special("ALT", SendKeySpecial::Alt),
}};

static_assert(std::ranges::none_of(kRows, [](const SendKeyName& row) { return row.name.empty(); }),
              "every row of the name table is filled");
static_assert(std::ranges::count_if(kRows, [](const SendKeyName& row) { return row.special; }) == 13);

}  // namespace

const std::array<SendKeyName, kSendKeyNameCount> kSendKeyNameTable = kRows;

const SendKeyName* FindSendKeyName(std::string_view name) {
    auto it = std::ranges::find_if(kSendKeyNameTable, [name](const SendKeyName& row) {
        return EqualsIgnoringAsciiCase(row.name, name);
    });
    return it == kSendKeyNameTable.end() ? nullptr : &*it;
}

bool IsExtendedKey(std::uint8_t vk) {
    return (vk >= 0x21 && vk <= 0x28) || vk == 0x2D || vk == 0x2E || vk == 0x5B || vk == 0x5C || vk == 0x5D ||
           vk == 0x5F || vk == 0x6F || vk == 0xA3 || (vk >= 0xA5 && vk <= 0xB7);
}

namespace {

struct AltCodeRow {
    unsigned char ch;
    std::uint8_t value;
};

// Alt codes of code page 437 for the characters it has.
constexpr AltCodeRow kAltCodes[] = {
    {0x83, 159}, {0xA1, 173}, {0xA2, 155}, {0xA3, 156}, {0xA5, 157}, {0xA6, 179}, {0xA7, 21},  {0xAA, 166},
    {0xAB, 174}, {0xAC, 170}, {0xB0, 248}, {0xB1, 241}, {0xB2, 253}, {0xB5, 230}, {0xB6, 20},  {0xB7, 250},
    {0xBA, 167}, {0xBB, 175}, {0xBC, 172}, {0xBD, 171}, {0xBF, 168}, {0xC4, 142}, {0xC5, 143}, {0xC6, 146},
    {0xC7, 128}, {0xC9, 144}, {0xD1, 165}, {0xD6, 153}, {0xDC, 154}, {0xDF, 225}, {0xE0, 133}, {0xE1, 160},
    {0xE2, 131}, {0xE4, 132}, {0xE5, 134}, {0xE6, 145}, {0xE7, 135}, {0xE8, 138}, {0xE9, 130}, {0xEA, 136},
    {0xEB, 137}, {0xEC, 141}, {0xED, 161}, {0xEE, 140}, {0xEF, 139}, {0xF1, 164}, {0xF2, 149}, {0xF3, 162},
    {0xF4, 147}, {0xF6, 148}, {0xF7, 246}, {0xF9, 151}, {0xFA, 163}, {0xFB, 150}, {0xFC, 129}, {0xFF, 152},
};

// Compositions: dead key in the high four bits, letter in the low four (0x62 is the grave accent, then "A").
constexpr AltCodeRow kCompositions[] = {
    {0xC0, 0x62}, {0xC1, 0x22}, {0xC2, 0x32}, {0xC3, 0x42}, {0xC8, 0x64}, {0xCA, 0x34},
    {0xCB, 0x54}, {0xCC, 0x66}, {0xCD, 0x26}, {0xCE, 0x36}, {0xCF, 0x56}, {0xD2, 0x68},
    {0xD3, 0x28}, {0xD4, 0x38}, {0xD5, 0x48}, {0xD9, 0x6A}, {0xDA, 0x2A}, {0xDB, 0x3A},
    {0xDD, 0x2C}, {0xE3, 0x41}, {0xF5, 0x47}, {0xFD, 0x2B},
};

constexpr std::array<std::uint8_t, 128> MakeAltCodeTable() {
    std::array<std::uint8_t, 128> table{};
    for (const AltCodeRow& row : kAltCodes) table[row.ch - 0x80] = row.value;
    for (const AltCodeRow& row : kCompositions) table[row.ch - 0x80] = row.value;
    return table;
}

constexpr std::array<std::uint8_t, 128> kAltCodeTable = MakeAltCodeTable();

}  // namespace

std::uint8_t AltCodeOf(unsigned char ch) {
    return ch < 0x80 ? 0 : kAltCodeTable[ch - 0x80];
}

}  // namespace tavrix
