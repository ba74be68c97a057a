// The send-keys language against the simulated desktop's US layout: the exact key events each text produces.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "script/builtins/key_sender.h"
#include "support/input_log.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

using test::RenderLog;

struct SendCase {
    const char* name;
    std::vector<std::string> texts;  // sent one after the other by the same sender
    std::string expected;
    std::string layout = "00000409";
    std::vector<std::uint8_t> userHolds = {};  // keys the user holds down during the send
    bool capsLockOn = false;
    bool capslockMode = true;
    bool raw = false;
};

class SendKeysText : public ::testing::TestWithParam<SendCase> {};

TEST_P(SendKeysText, SendsTheExpectedKeyEvents) {
    const SendCase& c = GetParam();
    test::TestPlatform tp;
    SimInput& input = tp.desktop.input;
    input.SetLayoutName(c.layout);
    input.SetToggled(key::kCapital, c.capsLockOn);
    for (std::uint8_t vk : c.userHolds) input.HoldKey(vk);
    KeySender sender(tp.platform);
    sender.capslockMode = c.capslockMode;
    for (const std::string& text : c.texts) {
        if (c.raw) {
            sender.SendKeysRaw(text, WindowId{});
        } else {
            sender.SendKeys(text, WindowId{});
        }
    }
    EXPECT_EQ(RenderLog(input.Log()), c.expected);
}

const char kUs[] = "00000409";
const char kGerman[] = "00000407";

INSTANTIATE_TEST_SUITE_P(
    Texts, SendKeysText,
    ::testing::Values(
        SendCase{"ShiftOneShotThenPlainLetters", {"+a", "ab"}, "+10 +41 -41 -10 +41 -41 +42 -42"},
        SendCase{"UpperCaseLetterTakesShiftFromLayout", {"A"}, "+10 +41 -41 -10"},
        SendCase{"ModifiersPressedInFixedOrder", {"!^+#a"}, "+5Bx +10 +11 +12 +41 -41 -12 -11 -10 -5Bx"},
        SendCase{"CtrlAltWithExtendedKey", {"^!{DEL}"}, "+11 +12 +2Ex -2Ex -12 -11"},
        SendCase{"TabThreeTimes", {"{TAB 3}"}, "+09 -09 +09 -09 +09 -09"},
        SendCase{"RepeatInsideOneModifierPress", {"+{TAB 3}"}, "+10 +09 -09 +09 -09 +09 -09 -10"},
        SendCase{"CountZeroMeansOnce", {"{TAB 0}"}, "+09 -09"},
        SendCase{"CountNotANumberMeansOnce", {"{TAB x}"}, "+09 -09"},
        SendCase{"NegativeCountMeansOnce", {"{TAB -2}"}, "+09 -09"},
        SendCase{"CountAfterSeveralBlanks", {"{TAB \t 2}"}, "+09 -09 +09 -09"},
        SendCase{"NavigationKeysAreExtended", {"{LEFT 2}"}, "+25x -25x +25x -25x"},
        SendCase{"KeyNamesIgnoreCase", {"{enter}{Esc}"}, "+0D -0D +1B -1B"},
        SendCase{"CharacterWithCount", {"{a 3}"}, "+41 -41 +41 -41 +41 -41"},
        SendCase{"UnknownNameTypesItsFirstCharacter", {"{abc}"}, "+41 -41"},
        SendCase{"LeftBraceInBraces", {"{{}"}, "+10 +DB -DB -10"},
        SendCase{"UnterminatedBraceIsTypedAsWritten", {"{abc"}, "+10 +DB -DB -10 +41 -41 +42 -42 +43 -43"},
        SendCase{"LoneRightBraceIsACharacter", {"}"}, "+10 +DD -DD -10"},
        SendCase{"EmptyGroupSendsNothing", {"{}x"}, "+58 -58"},
        SendCase{"DownFormPressesNoModifiers", {"^{F1 down}"}, "+70"},
        SendCase{"OneShotGoneAfterDownForm", {"^{F1 down}a{F1 UP}"}, "+70 +41 -41 -70"},
        SendCase{"CharacterDownAndUp", {"{a down}{a up}"}, "+41 -41"},
        SendCase{"HeldCtrlAroundLetter", {"{CTRLDOWN}a{CTRLUP}"}, "+11 +41 -41 -11"},
        SendCase{"HeldCtrlAcrossSends", {"{CTRLDOWN}", "a", "{CTRLUP}"}, "+11 +41 -41 -11"},
        SendCase{"HeldCtrlIsNotLiftedFromTheUser",
                 {"{CTRLDOWN}a{CTRLUP}"},
                 "+11 +41 -41 -11",
                 kUs,
                 {key::kControl}},
        SendCase{"UserCtrlIsLiftedBeforeAKey", {"a"}, "-11 +41 -41", kUs, {key::kControl}},
        SendCase{"UserModifiersLiftedInOrder",
                 {"a"},
                 "-11 -12 -10 -5Bx +41 -41",
                 kUs,
                 {key::kLeftWin, key::kShift, key::kMenu, key::kControl}},
        SendCase{"SecondCtrlDownDoesNothing", {"{CTRLDOWN}{CTRLDOWN}"}, "+11"},
        SendCase{"ReleaseWithoutHoldDoesNothing", {"{CTRLUP}{ALTUP}{SHIFTUP}{LWINUP}{RWINUP}"}, ""},
        SendCase{"HeldShiftTypesCapitals", {"{SHIFTDOWN}ab{SHIFTUP}"}, "+10 +41 -41 +42 -42 -10"},
        SendCase{"HeldAltOverridesOneShotAlt", {"{ALTDOWN}!{TAB}{ALTUP}"}, "+12 +09 -09 -12"},
        SendCase{"HeldWinKeys", {"{LWINDOWN}{RWINDOWN}{RWINUP}{LWINUP}"}, "+5Bx +5Cx -5Cx -5Bx"},
        SendCase{"AltGroup", {"{ALT}{ALT down}{ALT up}"}, "+12 -12 +12 -12"},
        SendCase{"NumpadEnterIsExtendedEnter", {"{NUMPADENTER}"}, "+0Dx -0Dx"},
        SendCase{"NumpadEnterTakesModifiers", {"^{NUMPADENTER}"}, "+11 +0Dx -0Dx -11"},
        SendCase{"AltCode", {"{ASC 65}"}, "+12 +66 -66 +65 -65 -12"},
        SendCase{"AltCodeIgnoresWhatIsNotADigit", {"{ASC 6x5}"}, "+12 +66 -66 -12"},
        SendCase{"EAcuteByAltCode", {"\xE9"}, "+12 +61 -61 +63 -63 +60 -60 -12"},
        SendCase{
            "EAcuteTwice", {"{\xE9 2}"}, "+12 +61 -61 +63 -63 +60 -60 -12 +12 +61 -61 +63 -63 +60 -60 -12"},
        SendCase{"AGraveOnEnglishLayoutIsA", {"\xC0"}, "+10 +41 -41 -10"},
        SendCase{"AGraveWithDeadGrave", {"\xC0"}, "+C0 -C0 +10 +41 -41 -10", kGerman},
        SendCase{"ACircumflexWithDeadCircumflex", {"\xC2"}, "+10 +36 -36 -10 +10 +41 -41 -10", kGerman},
        SendCase{"GermanTildeIsNoDeadKey", {"\xC3"}, "+10 +41 -41 -10", kGerman},
        SendCase{"AccentWithoutKeyIsLeftOut", {"\xC1"}, "+10 +41 -41 -10", kGerman},
        SendCase{"EuroByAnsiAltCode", {"\x80"}, "+12 +60 -60 +61 -61 +62 -62 +68 -68 -12"},
        SendCase{"CapsLockOffDuringSendAndBackAfter",
                 {"abc"},
                 "+14 -14 +41 -41 +42 -42 +43 -43 +14 -14",
                 kUs,
                 {},
                 true},
        SendCase{"CapsLockOnWhenOnSendsNothing", {"{CAPSLOCK on}"}, "", kUs, {}, true, false},
        SendCase{"CapsLockOffWhenOn", {"{CAPSLOCK off}"}, "+14 -14", kUs, {}, true, false},
        SendCase{"NumLockOn", {"{NUMLOCK on}"}, "+90 -90"},
        SendCase{"TrailingModifierDoesNotReachNextSend", {"a+", "b"}, "+41 -41 +42 -42"},
        SendCase{"RawSendsSyntaxAsCharacters",
                 {"+{a}"},
                 "+10 +BB -BB -10 +10 +DB -DB -10 +41 -41 +10 +DD -DD -10",
                 kUs,
                 {},
                 false,
                 true,
                 true}),
    [](const ::testing::TestParamInfo<SendCase>& info) { return std::string(info.param.name); });

class KeySenderTest : public ::testing::Test {
  protected:
    static constexpr WindowId kForeground{5};
    static constexpr WindowId kTopWindow{6};
    static constexpr WindowId kControl{7};

    KeySenderTest() {
        input.AddWindow(kForeground, 10);
        input.AddWindow(kTopWindow, 20);
        input.AddWindow(kControl, 20, kTopWindow);
        input.SetForeground(kForeground);
    }

    test::TestPlatform tp;
    SimInput& input = tp.desktop.input;
    KeySender sender{tp.platform};
};

TEST_F(KeySenderTest, HeldBitsStayUntilTheirReleaseGroup) {
    sender.SendKeys("{CTRLDOWN}{SHIFTDOWN}", WindowId{});
    EXPECT_EQ(sender.modifiers(), keymod::kCtrlHeld | keymod::kShiftHeld);
    sender.SendKeys("x{SHIFTUP}", WindowId{});
    EXPECT_EQ(sender.modifiers(), keymod::kCtrlHeld);
    EXPECT_TRUE(input.IsDown(key::kControl));
    EXPECT_FALSE(input.IsDown(key::kShift));
    sender.SendKeys("{CTRLUP}", WindowId{});
    EXPECT_EQ(sender.modifiers(), 0u);
    EXPECT_FALSE(input.IsDown(key::kControl));
}

TEST_F(KeySenderTest, CapsLockModeRestoresTheLight) {
    input.SetToggled(key::kCapital, true);
    sender.SendKeys("abc", WindowId{});
    EXPECT_TRUE(input.IsToggled(key::kCapital));
    sender.capslockMode = false;
    sender.SendKeys("{CAPSLOCK off}", WindowId{});
    EXPECT_FALSE(input.IsToggled(key::kCapital));
}

// The sending thread reads the key messages only after the send, so its own view of CapsLock is still the old
// one when the send ends: the light must come back on all the same.
TEST_F(KeySenderTest, CapsLockComesBackOnBeforeTheThreadSeesItsKeys) {
    input.SetToggled(key::kCapital, true);
    input.DeferThreadState(true);
    sender.SendKeys("a{CAPSLOCK}{CAPSLOCK}b", WindowId{});
    EXPECT_EQ(RenderLog(input.Log()), "+14 -14 +41 -41 +14 -14 +14 -14 +42 -42 +14 -14");
    EXPECT_TRUE(input.IsToggled(key::kCapital));
}

TEST_F(KeySenderTest, SetToggleKeyAnswersThePreviousState) {
    EXPECT_EQ(sender.SetToggleKey(key::kScroll, 1), 0);
    EXPECT_EQ(sender.SetToggleKey(key::kScroll, 1), 1);
    EXPECT_EQ(sender.SetToggleKey(key::kScroll, 0), 1);
    EXPECT_EQ(RenderLog(input.Log()), "+91 -91 +91 -91");
}

TEST_F(KeySenderTest, DefaultDelaysFollowEveryKeyDownAndKeyUp) {
    sender.PressKey(0x41, false);
    sender.PressKey(0x42, false);
    const auto& log = input.Log();
    ASSERT_EQ(log.size(), 4u);
    const std::int64_t downToUp = log[1].atUs - log[0].atUs;
    const std::int64_t upToNext = log[2].atUs - log[1].atUs;
    EXPECT_GE(downToUp, 1000);
    EXPECT_LT(downToUp, 1100);
    EXPECT_GE(upToNext, 5000);
    EXPECT_LT(upToNext, 5100);
}

TEST_F(KeySenderTest, DelaysOfMinusOneWaitNotAtAll) {
    sender.keyDelay = -1;
    sender.keyDownDelay = -1;
    input.SetToggled(key::kCapital, true);
    const std::int64_t before = tp.desktop.clock.NowMicroseconds();
    sender.SendKeys("+a{TAB 2}{ASC 65}\xE9", WindowId{});
    EXPECT_EQ(tp.desktop.clock.NowMicroseconds(), before);
    EXPECT_FALSE(input.Log().empty());
}

TEST_F(KeySenderTest, TargetWindowGetsPostedKeysAndModifiersGoToSystemInput) {
    sender.SendKeys("a+b{LEFT}", kControl);
    EXPECT_EQ(RenderLog(input.Log()), "P+41 P-41 +10 P+42 P-42 -10 P+25 P-25");
    const auto& log = input.Log();
    std::vector<std::uint32_t> params;
    for (const InputEvent& e : log) {
        if (e.kind == InputEvent::Kind::Posted) {
            EXPECT_EQ(e.window, kControl);
            params.push_back(e.lParam);
        }
    }
    ASSERT_EQ(params.size(), 6u);
    EXPECT_EQ(params[0], 0x001E0001u);  // A down: scan 0x1E, repeat 1
    EXPECT_EQ(params[1], 0xC01E0001u);  // A up: previous state and transition bits
    EXPECT_EQ(params[4], 0x014B0001u);  // Left down: extended
    EXPECT_EQ(sender.target(), kControl);
}

TEST_F(KeySenderTest, AltMakesPostedKeysSystemKeysUnlessCtrlIsAlsoDown) {
    sender.SendKeys("!a^!b", kControl);
    EXPECT_EQ(RenderLog(input.Log()), "+12 S+41 S-41 -12 +11 +12 P+42 P-42 -12 -11");
    for (const InputEvent& e : input.Log()) {
        if (e.message == key::kMsgSysKeyDown) {
            EXPECT_EQ(e.lParam, 0x201E0001u);
        }
    }
}

TEST_F(KeySenderTest, ToggleKeysBypassTheTargetWindow) {
    sender.capslockMode = false;
    sender.SendKeys("{CAPSLOCK}", kControl);
    EXPECT_EQ(RenderLog(input.Log()), "+14 -14");
}

TEST_F(KeySenderTest, TargetSendClearsUnheldModifiersInTheThreadState) {
    input.HoldKey(key::kShift);
    input.HoldKey(key::kMenu);
    sender.SendKeys("{CTRLDOWN}", WindowId{});
    sender.SendKeys("a", kControl);
    const KeyboardState state = input.ThreadKeyboardState();
    EXPECT_NE(state[key::kControl] & 0x80, 0);
    EXPECT_EQ(state[key::kShift], 0);
    EXPECT_EQ(state[key::kMenu], 0);
}

TEST_F(KeySenderTest, TargetSendAttachesThreeWaysAndDetachesInReverse) {
    sender.SendKeys("a", kControl);
    EXPECT_EQ(RenderLog(input.Log(), true),
              "attach(1,10) attach(10,20) attach(1,20) P+41 P-41 detach(1,20) detach(10,20) detach(1,10)");
}

TEST_F(KeySenderTest, AttachModeJoinsTheForegroundThreadOnly) {
    sender.SendKeys("a", WindowId{});
    EXPECT_EQ(RenderLog(input.Log(), true), "+41 -41");
    input.ClearLog();
    sender.attachMode = true;
    sender.SendKeys("a", WindowId{});
    EXPECT_EQ(RenderLog(input.Log(), true), "attach(1,10) +41 -41 detach(1,10)");
}

TEST_F(KeySenderTest, AltCodeToTargetBringsItsTopWindowForwardFirst) {
    const std::int64_t before = tp.desktop.clock.NowMicroseconds();
    sender.SendKeys("{ASC 7}", kControl);
    EXPECT_EQ(RenderLog(input.Log(), true),
              "attach(1,10) attach(10,20) attach(1,20) fg(6) +12 P+67 P-67 -12 detach(1,20) detach(10,20) "
              "detach(1,10)");
    EXPECT_GE(tp.desktop.clock.NowMicroseconds() - before, 250'000);
}

class ForceForegroundTest : public KeySenderTest {};

TEST_F(ForceForegroundTest, NothingWhenAlreadyInFrontOrNoWindow) {
    sender.BringToForeground(kForeground);
    input.RefuseForeground(2);
    sender.BringToForeground(WindowId{});
    EXPECT_EQ(RenderLog(input.Log(), true), "");
}

TEST_F(ForceForegroundTest, RestoresAMinimizedWindow) {
    input.SetMinimized(kTopWindow, true);
    sender.BringToForeground(kTopWindow);
    EXPECT_EQ(RenderLog(input.Log(), true), "restore(6) fg(6)");
    EXPECT_FALSE(input.IsMinimized(kTopWindow));
}

TEST_F(ForceForegroundTest, JoinsThreadsWhenRefused) {
    input.RefuseForeground(1);
    sender.BringToForeground(kTopWindow);
    EXPECT_EQ(RenderLog(input.Log(), true),
              "attach(1,20) attach(1,10) attach(10,20) fg(6) detach(1,20) detach(1,10) detach(10,20)");
}

TEST_F(ForceForegroundTest, TapsAltWhenRefusedTwice) {
    input.RefuseForeground(2);
    sender.BringToForeground(kTopWindow);
    EXPECT_EQ(RenderLog(input.Log(), true),
              "attach(1,20) attach(1,10) attach(10,20) +12 -12 +12 -12 fg(6) detach(1,20) detach(1,10) "
              "detach(10,20)");
    EXPECT_EQ(input.ForegroundWindow(), kTopWindow);
}

TEST_F(ForceForegroundTest, TaskbarStandsInForAMissingForegroundWindow) {
    input.SetForeground(WindowId{});
    input.AddWindow(WindowId{9}, 40);
    input.SetTaskbar(WindowId{9});
    input.RefuseForeground(1);
    sender.BringToForeground(kTopWindow);
    EXPECT_EQ(RenderLog(input.Log(), true),
              "attach(1,20) attach(1,40) attach(40,20) fg(6) detach(1,20) detach(1,40) detach(40,20)");
}

}  // namespace
}  // namespace tavrix
