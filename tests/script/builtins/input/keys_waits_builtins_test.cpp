// KEYSEND, KEYDOWN and KEYUP into windows and controls of the simulated desktop, and the three waits on the
// virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/builtins/input/input_timeline.h"
#include "script/engine_harness.h"

namespace tavrix {
namespace {

// An editor window in front with an edit control, and a second window behind it.
class KeyDesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        SimWindows& w = h.test.desktop.windows;
        editor =
            w.Add({.title = "Untitled - Editor", .className = "EditorFrame", .rect = {100, 50, 500, 350}});
        edit = w.Add({.title = "", .className = "Edit", .rect = {110, 90, 310, 190}, .parent = editor});
        other = w.Add({.title = "Other", .className = "OtherFrame", .rect = {0, 0, 50, 50}});
        h.test.desktop.input.SetForeground(editor);
    }
    // Runs the lines and answers the timeline of their keys.
    std::string Keys(const std::vector<std::string>& lines, bool withWindows = false) {
        SimDesktop& desktop = h.test.desktop;
        const std::int64_t start = desktop.clock.NowMicroseconds();
        EXPECT_TRUE(h.Run(lines));
        EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
        if (withWindows) return test::RenderLog(desktop.input.Log(), true);
        return test::Timeline(desktop.input.Log(), start, desktop.clock.NowMicroseconds());
    }
    test::EngineHarness h;
    WindowId editor, edit, other;
};

struct KeyCase {
    const char* name;
    std::string line;
    std::string expected;
    std::string result;
};

class KeySendLines : public KeyDesktop, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySendLines, PressTheKeyAsOftenAsCounted) {
    EXPECT_EQ(Keys({"$r = " + GetParam().line}), GetParam().expected);
    EXPECT_EQ(h.Global("r"), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, KeySendLines,
    ::testing::Values(KeyCase{"RecordedLine", "KEYSEND('', '', '', '<F1>')", "+70 +1 -70 +5", "1"},
                      KeyCase{"CountOfThree", "KEYSEND('', '', '', 'A', 3)",
                              "+41 +1 -41 +5 +41 +1 -41 +5 +41 +1 -41 +5", "1"},
                      KeyCase{"CountZero", "KEYSEND('', '', '', '<F1>', 0)", "", "1"},
                      KeyCase{"CountNegative", "KEYSEND('', '', '', '<F1>', -2)", "", "1"},
                      KeyCase{"EmptyCountIsOnce", "KEYSEND('', '', '', '<F1>', '')", "+70 +1 -70 +5", "1"},
                      KeyCase{"CountFromLeadingDigits", "KEYSEND('', '', '', '<Enter>', '2 times')",
                              "+0D +1 -0D +5 +0D +1 -0D +5", "1"},
                      KeyCase{"CountWithoutDigits", "KEYSEND('', '', '', '<Enter>', 'twice')", "", "1"},
                      KeyCase{"WindowNotFound", "KEYSEND('No such window', '', '', '<F1>')", "", "0"},
                      KeyCase{"ControlNotFound", "KEYSEND('Untitled', '', 'Button1', '<F1>')", "", "0"},
                      KeyCase{"DownHasNoDelay", "KEYDOWN('', '', '', '<F1>', 'ignored')", "+70", "1"},
                      KeyCase{"UpHasNoDelay", "KEYUP('', '', '', '<F1>')", "-70", "1"},
                      KeyCase{"DownWindowNotFound", "KEYDOWN('No such window', '', '', '<F1>')", "", "0"},
                      KeyCase{"UpControlNotFound", "KEYUP('', '', 'Static9', '<F1>')", "", "0"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A named control gets the keys posted, whether it has the focus or not.
TEST_F(KeyDesktop, KeysToANamedControlArePostedToIt) {
    EXPECT_EQ(Keys({"KEYSEND('Untitled', '', 'Edit1', '<Enter>')", "KEYDOWN('Untitled', '', 'Edit1', 'A')",
                    "KEYUP('Untitled', '', 'Edit1', 'A')"}),
              "P+0D +1 P-0D +5 P+41 P-41");
    for (const InputEvent& e : h.test.desktop.input.Log()) EXPECT_EQ(e.window, edit);
}

// The control an earlier CONTROLSEND stored does not capture the keys of a recorded line.
TEST_F(KeyDesktop, EarlierControlSendLeavesNoTarget) {
    Keys({"CONTROLSEND('Untitled', '', 'Edit1', 'x')", "KEYSEND('', '', '', '<F1>')"});
    EXPECT_EQ(test::RenderLog(h.test.desktop.input.Log()), "P+58 P-58 +70 -70");
}

// Keys for a named window that is not in front bring it there first: they go to the system input, which types
// into the foreground window.
TEST_F(KeyDesktop, NamedWindowIsBroughtToTheFrontFirst) {
    const std::string log = Keys({"KEYSEND('Other', '', '', 'A')"}, true);
    EXPECT_EQ(log.substr(log.find("fg(")), "fg(" + std::to_string(other.value) + ") +41 -41") << log;
    EXPECT_EQ(h.test.desktop.input.ForegroundWindow(), other);
}

TEST_F(KeyDesktop, ForegroundWindowByNameIsNotActivatedAgain) {
    EXPECT_EQ(Keys({"KEYSEND('Untitled - Editor', '', '', 'A')"}, true), "+41 -41");
}

struct WaitCase {
    const char* name;
    int speed;  // the robot's speed setting
    std::string line;
    int expectedMs;
    int slackMs = 0;  // the run loop looks at a wait it serves every 10 ms
};

// The key after a wait needs a window in front to go to.
struct WaitHarness : test::EngineHarness {
    WaitHarness() {
        test.desktop.input.SetForeground(
            test.desktop.windows.Add({.title = "Front", .className = "FrontFrame", .rect = {0, 0, 10, 10}}));
    }
};

class WaitLines : public ::testing::TestWithParam<WaitCase> {};

// The time from the start of the run to the key after the wait.
TEST_P(WaitLines, WaitThisLong) {
    const WaitCase& c = GetParam();
    WaitHarness h;
    h.script.speed = c.speed;
    ASSERT_TRUE(h.Run({c.line, "KEYDOWN('', '', '', 'A')"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    const std::vector<InputEvent>& log = h.test.desktop.input.Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_GE(log[0].atUs / 1000, c.expectedMs);
    EXPECT_LE(log[0].atUs / 1000, c.expectedMs + c.slackMs);
    EXPECT_FALSE(h.engine.longWaitActive);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WaitLines,
    ::testing::Values(WaitCase{"FasterSkipsTwoHundred", 1, "WAIT(200)", 0},
                      WaitCase{"FasterWaitsTwoHundredAndOne", 1, "WAIT(201)", 201},
                      WaitCase{"ThirdSpeedValueIsFasterToo", 2, "WAIT(150)", 0},
                      WaitCase{"OriginalSpeedWaitsTwoHundred", 0, "WAIT(200)", 200},
                      WaitCase{"OriginalSpeedWaitsShortOnes", 0, "WAIT(3)", 3},
                      WaitCase{"NegativeWaitIsNone", 0, "WAIT(-50)", 0},
                      WaitCase{"LongWaitHoldsTheNextLine", 0, "WAITLONG(1000)", 1000, 10},
                      WaitCase{"LongWaitAtFasterSpeedToo", 1, "WAITLONG(150)", 150, 10},
                      WaitCase{"NegativeLongWaitIsNone", 0, "WAITLONG(-1)", 0},
                      WaitCase{"Delay", 0, "DELAY(1000)", 1000, 10},
                      WaitCase{"DelayAtFasterSpeedToo", 1, "DELAY(150)", 150, 10},
                      WaitCase{"DelayZero", 0, "DELAY(0)", 0}, WaitCase{"DelayNegative", 0, "DELAY(-5)", 0}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// WAITLONG returns at once; the flag it sets holds the run, and only the timer's callback clears it.
TEST(WaitLong, ReturnsAtOnceAndTheTimerClearsTheFlag) {
    test::EngineHarness h;
    SimClock& clock = h.test.desktop.clock;
    bool heldAfterTheLine = false;
    h.engine.afterMessagesPumped = [&] {
        if (h.engine.currentLine == 1 && clock.NowMicroseconds() < 1000)
            heldAfterTheLine = h.engine.longWaitActive;
    };
    ASSERT_TRUE(h.Run({"$r = WAITLONG(500)", "$t = 1"}));
    EXPECT_TRUE(heldAfterTheLine);
    EXPECT_EQ(h.Global("r"), "1");
    EXPECT_EQ(h.Global("t"), "1");
    EXPECT_FALSE(h.engine.longWaitActive);
    EXPECT_EQ(clock.PendingTimers(), 0u);
}

// Without a timer WAITLONG waits as WAIT does: blocking, and skipped when short at faster speed.
TEST(WaitLong, WithoutATimerWaitsAsWaitDoes) {
    for (int speed : {0, 1}) {
        SCOPED_TRACE(speed);
        WaitHarness h;
        h.test.desktop.clock.RefuseTimers(true);
        h.script.speed = speed;
        ASSERT_TRUE(h.Run({"WAITLONG(150)", "KEYDOWN('', '', '', 'A')"}));
        ASSERT_EQ(h.test.desktop.input.Log().size(), 1u);
        EXPECT_EQ(h.test.desktop.input.Log()[0].atUs / 1000, speed == 0 ? 150 : 0);
        EXPECT_FALSE(h.engine.longWaitActive);
    }
}

// Stopping the robot during a long wait ends it at once and kills its timer.
TEST(WaitLong, StopDuringTheWaitCancelsTheTimer) {
    test::EngineHarness h;
    SimClock& clock = h.test.desktop.clock;
    h.engine.afterMessagesPumped = [&] {
        if (clock.NowMicroseconds() >= 300'000) h.engine.stopFlag = true;
    };
    ASSERT_TRUE(h.Run({"WAITLONG(60000)", "$after = 1"}));
    EXPECT_EQ(h.Global("after"), "<undeclared>");
    EXPECT_FALSE(h.engine.longWaitActive);
    EXPECT_EQ(clock.PendingTimers(), 0u);
    EXPECT_LT(clock.NowMicroseconds(), 400'000);
}

// Long waits, and the long pauses inside sends and drags, keep the queue served: a message posted 100 ms into
// the wait is handled then, not after it. When it asks for a stop, the wait ends at once and the run before
// its next line; without a stop the wait holds its whole length.
struct ServedWaitCase {
    const char* name;
    std::vector<std::string> lines;
    int fullMs;
};

class ServedWaits : public ::testing::TestWithParam<ServedWaitCase> {};

TEST_P(ServedWaits, AMessageIsHandledAtOnceAndAStopEndsTheWait) {
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "not stopped");
        WaitHarness h;
        SimDesktop& desktop = h.test.desktop;
        std::int64_t handledUs = -1;
        desktop.clock.StartOneShotTimer(100, [&] {
            desktop.messages.Post([&] {
                handledUs = desktop.clock.NowMicroseconds();
                if (stop) h.engine.stopFlag = true;
            });
        });
        std::vector<std::string> lines = GetParam().lines;
        lines.push_back("$after = 1");
        ASSERT_TRUE(h.Run(lines));
        EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
        const std::int64_t endUs = desktop.clock.NowMicroseconds();
        EXPECT_GE(handledUs, 100'000);
        EXPECT_LE(handledUs, 111'000);
        if (stop) {
            // At most a short pause that is not served (the click delay after the drag's release).
            EXPECT_LE(endUs - handledUs, 11'000);
            EXPECT_EQ(h.Global("after"), "<undeclared>");
        } else {
            EXPECT_GE(endUs, std::int64_t{GetParam().fullMs} * 1000);
            EXPECT_LT(endUs, std::int64_t{GetParam().fullMs} * 1000 + 200'000);
            EXPECT_EQ(h.Global("after"), "1");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ServedWaits,
    ::testing::Values(ServedWaitCase{"Wait", {"WAIT(20000)"}, 20000},
                      // The key's delay, then the one after its modifiers.
                      ServedWaitCase{"KeyDelay", {"OPT('SendKeyDelay', 20000)", "SEND('a')"}, 40000},
                      // After pressing the button and after the move, besides the glide's steps.
                      ServedWaitCase{
                          "DragDelay",
                          {"OPT('MouseClickDragDelay', 20000)", "MOUSECLICKDRAG('left', 0, 0, 5, 5, 0)"},
                          40000}),
    [](const ::testing::TestParamInfo<ServedWaitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrix
