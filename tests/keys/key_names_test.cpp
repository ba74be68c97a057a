#include "keys/key_names.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tavrix {
namespace {

// The names robot files use, written out independently of the library's table.
std::map<int, std::string> ExpectedKeys() {
    std::map<int, std::string> keys = {
        {1, "<MouseLeft>"},
        {2, "<MouseRight>"},
        {3, "<CtrlBreak>"},
        {4, "<MouseMiddle>"},
        {5, "<XButton1>"},
        {6, "<XButton2>"},
        {8, "<BackSpace>"},
        {9, "<Tab>"},
        {12, "<Clear>"},
        {13, "<Enter>"},
        {16, "<Shift>"},
        {17, "<Ctrl>"},
        {18, "<Alt>"},
        {19, "<Pause>"},
        {20, "<CapsLock>"},
        {21, "<KANA>"},
        {23, "<JUNJA>"},
        {25, "<KANJI>"},
        {27, "<Esc>"},
        {28, "<Convert>"},
        {29, "<NonCovert>"},
        {30, "<Accept>"},
        {31, "<ModeChange>"},
        {32, "<Space>"},
        {33, "<Prior>"},
        {34, "<Next>"},
        {35, "<End>"},
        {36, "<Home>"},
        {37, "<Left>"},
        {38, "<Up>"},
        {39, "<Right>"},
        {40, "<Down>"},
        {41, "<Select>"},
        {42, "<Print>"},
        {43, "<Execute>"},
        {44, "<Snapshot>"},
        {45, "<Insert>"},
        {46, "<Delete>"},
        {47, "<Help>"},
        {91, "<L Win>"},
        {92, "<R Win>"},
        {93, "<Apps>"},
        {95, "<Sleep>"},
        {106, "<*>"},
        {107, "<+>"},
        {108, "<|>"},
        {109, "<->"},
        {110, "<.>"},
        {111, "</>"},
        {144, "<NumLock>"},
        {145, "<Scroll>"},
        {146, "<NecEqual>"},
        {147, "<FjMasshou>"},
        {148, "<FjTouroku>"},
        {149, "<FjLoya>"},
        {150, "<FjRoya>"},
        {160, "<L Shift>"},
        {161, "<R Shift>"},
        {162, "<L Ctrl>"},
        {163, "<R Ctrl>"},
        {164, "<L Menu>"},
        {165, "<R Menu>"},
        {166, "<BrowserBack>"},
        {167, "<BrowserForward>"},
        {168, "<BrowserRefresh>"},
        {169, "<BrowserStop>"},
        {170, "<BrowserSearch>"},
        {171, "<BrowserFavorites>"},
        {172, "<BrowserHome>"},
        {173, "<VolumeMute>"},
        {174, "<VolumeDown>"},
        {175, "<VolumeUp>"},
        {176, "<MediaNextTrack>"},
        {177, "<MediaPrevTrack>"},
        {178, "<MediaStop>"},
        {179, "<MediaPlayPause>"},
        {180, "<LaunchMail>"},
        {181, "<LaunchMediaSelect>"},
        {182, "<LaunchApp1>"},
        {183, "<LaunchApp2>"},
        {186, ";"},
        {187, "="},
        {188, ","},
        {189, "-"},
        {190, "."},
        {191, "/"},
        {192, "`"},
        {219, "["},
        {220, "\\"},
        {221, "]"},
        {222, "'"},
        {223, "<Oem8>"},
        {225, "<AX>"},
        {226, "<Oem102>"},
        {227, "<IcoHelp>"},
        {228, "<Ico00>"},
        {229, "<ProcessKey>"},
        {230, "<IcoClear>"},
        {231, "<Packet>"},
        {233, "<OemReset>"},
        {234, "<OemJump>"},
        {235, "<OemPa1>"},
        {236, "<OemPa2>"},
        {237, "<OemPa3>"},
        {238, "<OemWsctrl>"},
        {239, "<OemCusel>"},
        {240, "<OemAttn>"},
        {241, "<OemFinish>"},
        {242, "<OemCopy>"},
        {243, "<OemAuto>"},
        {244, "<OemEnlw>"},
        {245, "<OemBackTab>"},
        {246, "<Attn>"},
        {247, "<Crsel>"},
        {248, "<Exsel>"},
        {249, "<Ereof>"},
        {250, "<Play>"},
        {251, "<Zoom>"},
        {252, "<NoName>"},
        {253, "<Pa1>"},
        {254, "<OemClear>"},
    };
    for (char c = '0'; c <= '9'; ++c) keys[c] = std::string(1, c);
    for (char c = 'A'; c <= 'Z'; ++c) keys[c] = std::string(1, c);
    for (int digit = 0; digit <= 9; ++digit) keys[96 + digit] = "<" + std::to_string(digit) + ">";
    for (int f = 1; f <= 24; ++f) keys[111 + f] = "<F" + std::to_string(f) + ">";
    return keys;
}

TEST(KeyNames, EveryNameMapsToItsCodeAndBack) {
    const std::map<int, std::string> expected = ExpectedKeys();
    ASSERT_EQ(expected.size(), 191u);
    for (const auto& [code, name] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(KeyNameToCode(name), code);
        EXPECT_EQ(FindKeyCode(name), code);
        EXPECT_EQ(KeyCodeToName(code), name);
    }
    std::map<int, std::string> table;
    for (const KeyName& key : KeyTable()) table[key.code] = key.name;
    EXPECT_EQ(table, expected);
}

TEST(KeyNames, CodesWithoutAnEntryHaveNoName) {
    const std::map<int, std::string> expected = ExpectedKeys();
    for (int code : {-1, 0, 7, 10, 58, 94, 136, 184, 224, 232, 255, 256, 100000}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(KeyCodeToName(code), "");
    }
    for (int code = 0; code <= 255; ++code) {
        if (!expected.contains(code)) {
            EXPECT_EQ(KeyCodeToName(code), "") << code;
        }
    }
}

TEST(KeyNames, LookupIsExactAndCaseSensitive) {
    EXPECT_EQ(KeyNameToCode("<4>"), 100);
    EXPECT_EQ(KeyCodeToName(100), "<4>");
    for (const char* notAName : {"<f1>", "a", "", "<F25>", "<L Alt>", "<NonConvert>", " A", "A ", "<Ctrl"}) {
        SCOPED_TRACE(notAName);
        EXPECT_FALSE(FindKeyCode(notAName).has_value());
        EXPECT_EQ(KeyNameToCode(notAName), kUnknownKeyNameCode);
    }
    EXPECT_EQ(KeyCodeToName(kUnknownKeyNameCode), "9");
}

}  // namespace
}  // namespace tavrix
