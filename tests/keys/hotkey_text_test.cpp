#include "keys/hotkey_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "keys/key_names.h"

namespace tavrix {
namespace {

struct NotationCase {
    const char* name;
    const char* displayText;
    const char* notation;
};

class HotkeyNotation : public testing::TestWithParam<NotationCase> {};

TEST_P(HotkeyNotation, ReplacesThePrefixBySymbols) {
    EXPECT_EQ(HotkeyTextToNotation(GetParam().displayText), GetParam().notation);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HotkeyNotation,
    testing::Values(NotationCase{"CtrlShiftAlt", "Ctrl + Shift + Alt + M", "^+!M"},
                    NotationCase{"CtrlShift", "Ctrl + Shift + 9", "^+9"},
                    NotationCase{"CtrlAlt", "Ctrl + Alt + <Delete>", "^!<Delete>"},
                    NotationCase{"ShiftAlt", "Shift + Alt + <Home>", "+!<Home>"},
                    NotationCase{"Ctrl", "Ctrl + K", "^K"}, NotationCase{"Shift", "Shift + <F3>", "+<F3>"},
                    NotationCase{"Alt", "Alt + <F4>", "!<F4>"}, NotationCase{"NoPrefix", "<F2>", "<F2>"},
                    NotationCase{"None", "None", "None"}, NotationCase{"PrefixWithoutKey", "Ctrl + ", "^"},
                    NotationCase{"LowerCasePrefix", "ctrl + K", "ctrl + K"},
                    NotationCase{"ShiftBeforeCtrl", "Shift + Ctrl + K", "+Ctrl + K"},
                    NotationCase{"PlusKey", "Alt + <+>", "!<+>"}, NotationCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<NotationCase>& info) { return info.param.name; });

TEST(HotkeyPrefix, EachModifierSetHasItsPrefixAndSymbols) {
    struct Case {
        ModifierState held;
        const char* prefix;
        const char* symbols;
    };
    const Case cases[] = {
        {{false, false, false}, "", ""},
        {{true, false, false}, "Ctrl + ", "^"},
        {{false, true, false}, "Shift + ", "+"},
        {{false, false, true}, "Alt + ", "!"},
        {{true, true, false}, "Ctrl + Shift + ", "^+"},
        {{true, false, true}, "Ctrl + Alt + ", "^!"},
        {{false, true, true}, "Shift + Alt + ", "+!"},
        {{true, true, true}, "Ctrl + Shift + Alt + ", "^+!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(HotkeyPrefix(c.held), c.prefix);
        EXPECT_EQ(HotkeyTextToNotation(std::string(HotkeyPrefix(c.held)) + "M"),
                  std::string(c.symbols) + "M");
    }
}

struct CaptureCase {
    const char* name;
    int code;
    ModifierState held;
    bool hotkeyMode;
    const char* shown;
};

class KeyCapture : public testing::TestWithParam<CaptureCase> {};

TEST_P(KeyCapture, ShowsTheTextForTheKeyPress) {
    const CaptureCase& c = GetParam();
    EXPECT_EQ(CaptureKeyText(c.code, c.held, c.hotkeyMode), c.shown);
}

constexpr ModifierState kNone{};
constexpr ModifierState kCtrl{true, false, false};
constexpr ModifierState kShift{false, true, false};
constexpr ModifierState kAlt{false, false, true};
constexpr ModifierState kCtrlShift{true, true, false};
constexpr ModifierState kAll{true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Presses, KeyCapture,
    testing::Values(CaptureCase{"CtrlTabRefused", 9, kCtrl, true, "None"},
                    CaptureCase{"TabAloneRefused", 9, kNone, true, "None"},
                    CaptureCase{"AltAlone", 18, kAlt, true, "Alt + "},
                    CaptureCase{"CtrlAlone", 17, kCtrl, true, "Ctrl + "},
                    CaptureCase{"ShiftAfterCtrl", 16, kCtrlShift, true, "Ctrl + Shift + "},
                    CaptureCase{"CtrlShiftM", 'M', kCtrlShift, true, "Ctrl + Shift + M"},
                    CaptureCase{"CtrlShiftAltF5", 116, kAll, true, "Ctrl + Shift + Alt + <F5>"},
                    CaptureCase{"ShiftDigit", '9', kShift, true, "Shift + 9"},
                    CaptureCase{"BareFunctionKey", 113, kNone, true, "<F2>"},
                    CaptureCase{"KeypadDigitRefused", 100, kAll, true, "None"},
                    CaptureCase{"UnnamedKeyKeepsPrefix", 7, kCtrl, true, "Ctrl + "},
                    CaptureCase{"ModeOffCtrlF5", 116, kCtrl, false, "<F5>"},
                    CaptureCase{"ModeOffTab", 9, kAll, false, "<Tab>"},
                    CaptureCase{"ModeOffCtrlItself", 17, kCtrl, false, "<Ctrl>"},
                    CaptureCase{"ModeOffUnnamed", 7, kNone, false, ""},
                    CaptureCase{"OutOfRangeCode", 4096, kAlt, true, "Alt + "}),
    [](const testing::TestParamInfo<CaptureCase>& info) { return info.param.name; });

TEST(KeyCapture, RefusesExactlyTheListedCodes) {
    std::set<int> refused = {3, 5, 6, 8, 9, 12, 13, 23, 25, 33, 34, 46, 47, 144, 253, 254};
    auto addRange = [&](int first, int last) {
        for (int code = first; code <= last; ++code) refused.insert(code);
    };
    addRange(19, 21);
    addRange(27, 31);
    addRange(42, 44);
    addRange(91, 93);
    addRange(95, 105);
    addRange(146, 150);
    addRange(166, 183);
    addRange(225, 231);
    addRange(233, 236);
    addRange(239, 251);
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(IsRefusedHotkeyCode(code), refused.contains(code));
        if (refused.contains(code)) {
            EXPECT_EQ(CaptureKeyText(code, kAll, true), "None");
            EXPECT_EQ(CaptureKeyText(code, kNone, false), KeyCodeToName(code));
        }
    }
}

}  // namespace
}  // namespace tavrix
