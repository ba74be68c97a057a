// The wait of a hotkey run for the user to let go of the hotkey's modifiers, on the simulated desktop's
// clock.
#include <gtest/gtest.h>

#include "playback/modifier_release.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

struct ReleaseCase {
    const char* name;
    unsigned modifiers;
    std::vector<std::uint8_t> held;
    int releaseAfterMs;  // -1: held throughout
    ModifierWait expected;
    std::int64_t endsAtMs;
};

class ModifierReleaseTest : public testing::TestWithParam<ReleaseCase> {
  protected:
    test::TestPlatform test;
};

const ReleaseCase kCases[] = {
    {"NothingHeld", hotkey_mod::kCtrl | hotkey_mod::kAlt, {}, -1, ModifierWait::Released, 0},
    {"OtherModifierHeld", hotkey_mod::kCtrl, {key::kShift}, -1, ModifierWait::Released, 0},
    {"CtrlLetGoLater",
     hotkey_mod::kCtrl | hotkey_mod::kShift,
     {key::kControl},
     300,
     ModifierWait::Released,
     300},
    {"RightWinCounts", hotkey_mod::kWin, {key::kRightWin}, 120, ModifierWait::Released, 120},
    {"HeldPastTheSecond", hotkey_mod::kAlt, {key::kMenu}, -1, ModifierWait::TimedOut, 1000},
};

TEST_P(ModifierReleaseTest, WaitsForTheHotkeysOwnModifiers) {
    const ReleaseCase& c = GetParam();
    for (std::uint8_t vk : c.held) test.desktop.input.HoldKey(vk);
    if (c.releaseAfterMs >= 0) {
        test.desktop.clock.StartOneShotTimer(static_cast<std::uint32_t>(c.releaseAfterMs), [&] {
            for (std::uint8_t vk : c.held) test.desktop.input.HoldKey(vk, false);
        });
    }
    EXPECT_EQ(WaitForModifiersReleased(test.platform, c.modifiers), c.expected);
    const std::int64_t endedMs = test.desktop.clock.NowMicroseconds() / 1000;
    EXPECT_GE(endedMs, c.endsAtMs);
    EXPECT_LE(endedMs, c.endsAtMs + 10);
}

INSTANTIATE_TEST_SUITE_P(Keys, ModifierReleaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

TEST(ModifierReleaseQueueTest, ServesTheQueueAndHandsBackAQuit) {
    test::TestPlatform test;
    test.desktop.input.HoldKey(key::kControl);
    int served = 0;
    test.desktop.messages.Post([&] { ++served; });
    test.desktop.clock.StartOneShotTimer(50, [&] { test.desktop.messages.PostQuit(); });
    EXPECT_EQ(WaitForModifiersReleased(test.platform, hotkey_mod::kCtrl), ModifierWait::QuitRequested);
    EXPECT_EQ(served, 1);
    EXPECT_LT(test.desktop.clock.NowMicroseconds(), 100'000);
}

}  // namespace
}  // namespace tavrix
