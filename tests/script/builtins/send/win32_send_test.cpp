// Real synthetic keystrokes into a real window, and the real short waits. Windows build, run under Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/platform_host.h"
#include "script/builtins/held_input.h"
#include "script/builtins/key_sender.h"
#include "support/win32_test_window.h"

namespace tavrix {
namespace {

struct WindowCase {
    const char* name;
    std::string text;
    bool toTarget;  // posted to the window instead of the system input
    std::string expected;
    BYTE userHolds = 0;  // a key the user still holds when the send starts
};

// One window for all cases of a suite: creating and destroying a window costs seconds under Wine.
class KeyWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { window_ = std::make_unique<test::KeyRecordingWindow>(); }
    static void TearDownTestSuite() { window_.reset(); }
    static std::unique_ptr<test::KeyRecordingWindow> window_;
};

std::unique_ptr<test::KeyRecordingWindow> KeyWindowTest::window_;

class SendKeysToWindow : public KeyWindowTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SendKeysToWindow, WindowReceivesTheKeysOfTheText) {
    const WindowCase& c = GetParam();
    test::KeyRecordingWindow& window = *window_;
    ASSERT_TRUE(window.ok());
    ASSERT_TRUE(window.BringToFront());
    window.Clear();
    PlatformHost host;
    if (c.userHolds != 0) keybd_event(c.userHolds, static_cast<BYTE>(MapVirtualKeyA(c.userHolds, 0)), 0, 0);
    KeySender sender(host.platform());
    sender.SendKeys(c.text, c.toTarget ? window.id() : WindowId{});
    window.WaitForMessages(test::EntryCount(c.expected));
    EXPECT_EQ(window.Recorded(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SendKeysToWindow,
    ::testing::Values(
        WindowCase{"Letters", "ab", false, "D41 Ca U41 D42 Cb U42"},
        WindowCase{"ShiftedLetterAndDigit", "+a1", false, "D10 D41 CA U41 U10 D31 C1 U31"},
        WindowCase{"CapitalTakesShift", "Hi", false, "D10 D48 CH U48 U10 D49 Ci U49"},
        WindowCase{"NamedKeysWithCount", "{TAB 2}{ENTER}", false, "D09 C09 U09 D09 C09 U09 D0D C0D U0D"},
        WindowCase{"CtrlLetter", "^a", false, "D11 D41 C01 U41 U11"},
        WindowCase{"HeldCtrl", "{CTRLDOWN}b{CTRLUP}", false, "D11 D42 C02 U42 U11"},
        WindowCase{"HeldShift", "{SHIFTDOWN}ab{SHIFTUP}", false, "D10 D41 CA U41 D42 CB U42 U10"},
        WindowCase{"Braces", "{{}}", false, "D10 DDB C{ UDB U10 D10 DDD C} UDD U10"},
        WindowCase{"UserCtrlIsLifted", "a", false, "D11 U11 D41 Ca U41", VK_CONTROL},
        WindowCase{"UserCtrlKeptWhileHeld", "{CTRLDOWN}a{CTRLUP}", false, "D11 D11 D41 C01 U41 U11",
                   VK_CONTROL},
        // Alt with the numeric-pad digits; Wine passes the keys on without composing them into a character.
        WindowCase{"AltCode", "{ASC 65}", false, "SD12 SD66 SU66 SD65 SU65 U12"},
        WindowCase{"KeysWithoutCharacters", "{LEFT}x{BS}", false, "D25 U25 D58 Cx U58 D08 C08 U08"},
        // Posted keys are all queued before the window reads any, so the characters they make come after
        // them.
        WindowCase{"PostedToTarget", "ab{TAB}", true, "D41 U41 D42 U42 D09 U09 Ca Cb C09"}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// CapsLock lit: the text still arrives in lower case, and the light is on again afterwards.
TEST_F(KeyWindowTest, CapsLockModeTypesLowerCaseAndRestoresTheLight) {
    test::KeyRecordingWindow& window = *window_;
    ASSERT_TRUE(window.BringToFront());
    PlatformHost host;
    KeySender sender(host.platform());
    window.Clear();
    if ((GetKeyState(VK_CAPITAL) & 1) == 0) {
        sender.capslockMode = false;
        sender.SendKeys("{CAPSLOCK}", WindowId{});
        ASSERT_TRUE(window.WaitForMessages(2));
    }
    ASSERT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    window.Clear();
    sender.capslockMode = true;
    sender.SendKeys("ab", WindowId{});
    window.WaitForMessages(10);
    EXPECT_EQ(window.Recorded(), "D14 U14 D41 Ca U41 D42 Cb U42 D14 U14");
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL) & 1, 1);
    if ((GetKeyState(VK_CAPITAL) & 1) != 0) {
        window.Clear();
        sender.capslockMode = false;
        sender.SendKeys("{CAPSLOCK}", WindowId{});
        window.WaitForMessages(2);
    }
}

// What a run pressed and left down is up again, for the window and for the system, once released.
TEST_F(KeyWindowTest, KeysLeftDownAreReleasedLatestFirst) {
    test::KeyRecordingWindow& window = *window_;
    ASSERT_TRUE(window.BringToFront());
    window.Clear();
    PlatformHost host;
    HeldInput input(host.platform().input);
    Platform platform = WithInput(host.platform(), input);
    KeySender sender(platform);
    sender.SendKeys("{CTRLDOWN}{b down}", WindowId{});
    ASSERT_TRUE(window.WaitForMessages(3));
    EXPECT_NE(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);
    input.ReleaseHeld();
    window.WaitForMessages(5);
    EXPECT_EQ(window.Recorded(), "D11 D42 C02 U42 U11");
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);
    EXPECT_EQ(GetAsyncKeyState('B') & 0x8000, 0);
}

// No wait ends early on the real clock, whatever else the machine is doing. How close a wait comes to its
// length depends on that load, so the overshoot is measured by the benchmark, not checked here.
TEST(PreciseSleepOnWindows, ShortWaitsNeverEndEarly) {
    PlatformHost host;
    Clock& clock = host.platform().clock;
    const double frequency = static_cast<double>(clock.PerformanceFrequency());
    for (int ms = 1; ms <= 9; ++ms) {
        SCOPED_TRACE(ms);
        for (int run = 0; run < 3; ++run) {
            const std::int64_t start = clock.PerformanceCounter();
            PreciseSleep(clock, ms);
            EXPECT_GE(static_cast<double>(clock.PerformanceCounter() - start) / frequency * 1000.0, ms);
        }
    }
}

}  // namespace
}  // namespace tavrix
