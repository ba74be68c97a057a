// The mouse built-ins over the simulated desktop (a 1024 x 768 screen): the exact events each sends, on the
// 0-65535 scale of absolute moves, with the delays between them on the virtual clock, and where the cursor
// ends up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "script/builtins/input/input_timeline.h"
#include "script/engine_harness.h"

namespace tavrix {
namespace {

struct ScreenHarness : test::EngineHarness {
    ScreenHarness() { test.desktop.screen.Resize(1024, 768); }
};

struct MouseCase {
    const char* name;
    std::vector<std::string> lines;
    std::string expected;  // the timeline of the run
    Point cursorAfter;
};

class MouseLines : public ::testing::TestWithParam<MouseCase> {
  protected:
    void SetUp() override {
        // A foreground window at (100, 50) for the window-relative cases.
        const WindowId window = h.test.desktop.windows.Add(
            {.title = "Target", .className = "TargetFrame", .rect = {100, 50, 500, 350}});
        h.test.desktop.input.SetForeground(window);
    }
    ScreenHarness h;
};

TEST_P(MouseLines, SendTheseEventsWithTheseDelays) {
    const MouseCase& c = GetParam();
    SimDesktop& desktop = h.test.desktop;
    desktop.windows.SetCursor({0, 0});
    const std::int64_t start = desktop.clock.NowMicroseconds();
    ASSERT_TRUE(h.Run(c.lines));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(test::Timeline(desktop.input.Log(), start, desktop.clock.NowMicroseconds()), c.expected);
    EXPECT_EQ(desktop.windows.CursorPosition(), c.cursorAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MouseLines,
    ::testing::Values(
        // 412 x 65535 / 1023 + 1 and 300 x 65535 / 767 + 1.
        MouseCase{"MoveIsOneAbsoluteMove", {"MOUSEMOVE(412, 300)"}, "move(26394,25633) +2", {412, 300}},
        MouseCase{"MoveIgnoresItsSpeed", {"MOUSEMOVE(412, 300, 5)"}, "move(26394,25633) +2", {412, 300}},
        MouseCase{"MoveToTheLastPixel", {"MOUSEMOVE(1023, 767)"}, "move(65536,65536) +2", {1023, 767}},
        MouseCase{"WindowRelativeMove",
                  {"OPT('MouseCoordMode', 0)", "MOUSEMOVE(10, 10)"},
                  "move(7047,5127) +2",
                  {110, 60}},
        MouseCase{"RelativeMoveIsFromTheCursorInScreenPixels",
                  {"OPT('MouseCoordMode', 0)", "MOUSEMOVE(5, 55)", "MOUSERELATIVEMOVE(0, -10)"},
                  "move(6727,8972) +2 move(6727,8118) +20",
                  {105, 95}},
        MouseCase{"LeftClick", {"MOUSECLICK('left')"}, "LD +10 LU +10", {0, 0}},
        MouseCase{"RightInAnyCaseTwice", {"MOUSECLICK('rIgHt', 2)"}, "RD +10 RU +10 RD +10 RU +10", {0, 0}},
        MouseCase{"MiddleWithItsSpeedIgnored", {"MOUSECLICK('Middle', 1, 99)"}, "MD +10 MU +10", {0, 0}},
        MouseCase{"AnyOtherNameIsLeft", {"MOUSECLICK('primary')"}, "LD +10 LU +10", {0, 0}},
        MouseCase{"ZeroClicks", {"MOUSECLICK('left', 0)"}, "", {0, 0}},
        MouseCase{"NegativeClicks", {"MOUSECLICK('right', -3)"}, "", {0, 0}},
        MouseCase{"ClickDelaysFromOptions",
                  {"OPT('MouseClickDownDelay', 50)", "OPT('MouseClickDelay', 0)", "MOUSECLICK('left')"},
                  "LD +50 LU",
                  {0, 0}},
        MouseCase{"DoubleClick", {"MOUSEDOUBLECLICK('left')"}, "LD +10 LU +1 LD +10 LU +10", {0, 0}},
        MouseCase{"DoubleClickZeroTimes", {"MOUSEDOUBLECLICK('left', 0)"}, "", {0, 0}},
        MouseCase{"DownAndUpHaveNoDelay", {"MOUSEDOWN('right')", "MOUSEUP('middle')"}, "RD MU", {0, 0}},
        MouseCase{"WheelUpTwice", {"MOUSEWHEEL('up', 2)"}, "wheel(120) +10 wheel(120) +10", {0, 0}},
        MouseCase{"WheelAnythingElseIsDown", {"MOUSEWHEEL('Sideways')"}, "wheel(-120) +10", {0, 0}},
        MouseCase{"WheelNegativeNotches", {"MOUSEWHEEL('UP', -1)"}, "", {0, 0}},
        // Speed 0: an instant move to the start, then a glide at speed 2: 128, 64 and 32 units to go, each
        // step half of it but at least 32.
        MouseCase{"DragWithSpeedZero",
                  {"MOUSECLICKDRAG('left', 1, 0, 2, 0, 0)"},
                  "move(65,1) +2 LD +250 move(97,1) +20 move(129,1) +270 LU +10",
                  {2, 0}},
        // Already at the start: the first glide has no step to make; the drag itself glides at speed 2,
        // not 1.
        MouseCase{"DragFromWhereTheCursorIs",
                  {"MOUSECLICKDRAG('right', 0, 0, 0, 1, 1)"},
                  "RD +250 move(1,43) +20 move(1,75) +20 move(1,86) +270 RU +10",
                  {0, 1}}),
    [](const ::testing::TestParamInfo<MouseCase>& info) { return std::string(info.param.name); });

// Wherever a script moves the cursor, the screen lands it on that very pixel.
TEST(MouseMove, LandsOnThePixelAskedFor) {
    const std::vector<Point> points = {{0, 0},     {1, 1},      {412, 300}, {511, 383},
                                       {512, 384}, {1022, 766}, {1023, 767}};
    for (const Point& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        ScreenHarness h;
        ASSERT_TRUE(h.Run({"MOUSEMOVE(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"}));
        EXPECT_EQ(h.test.desktop.windows.CursorPosition(), p);
    }
}

// In window-relative mode a point goes out and comes back the same: MOUSEGETPOS answers what MOUSEMOVE was
// given.
TEST(MouseMove, WindowRelativePointComesBackFromMouseGetPos) {
    ScreenHarness h;
    h.test.desktop.input.SetForeground(h.test.desktop.windows.Add(
        {.title = "Target", .className = "TargetFrame", .rect = {100, 50, 500, 350}}));
    ASSERT_TRUE(h.Run(
        {"OPT('MouseCoordMode', 0)", "MOUSEMOVE(10, 10)", "$p = MOUSEGETPOS()", "$r = $p[0] & ',' & $p[1]"}));
    EXPECT_EQ(h.Global("r"), "10,10");
    EXPECT_EQ(h.test.desktop.windows.CursorPosition(), (Point{110, 60}));
}

// A screen whose size reads as nothing must not stop the robot.
TEST(MouseMove, ScreenOfNoSizeStillMoves) {
    ScreenHarness h;
    h.test.desktop.screen.Resize(0, 0);
    ASSERT_TRUE(h.Run({"MOUSEMOVE(3, 4)", "$r = 1"}));
    EXPECT_EQ(h.Global("r"), "1");
    EXPECT_EQ(test::RenderLog(h.test.desktop.input.Log(), true), "move(196606,262141)");
}

// The default drag glides both ways at speed 10: every step covers a tenth of the way left, at least 32
// units, never past the target, 20 ms after the one before.
TEST(MouseClickDrag, DefaultSpeedGlidesInTenths) {
    ScreenHarness h;
    SimDesktop& desktop = h.test.desktop;
    desktop.windows.SetCursor({0, 0});
    ASSERT_TRUE(h.Run({"MOUSECLICKDRAG('left', 100, 0, 0, 0)"}));
    const std::vector<InputEvent>& log = desktop.input.Log();
    std::vector<const InputEvent*> moves;
    std::size_t press = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].flags & mouse::kMove) moves.push_back(&log[i]);
        if (log[i].flags == mouse::kLeftDown) press = moves.size();
    }
    ASSERT_GT(press, 1u);
    ASSERT_GT(moves.size(), press + 1);
    const int target = 6407;  // 100 x 65535 / 1023 + 1
    EXPECT_EQ(moves[0]->x, 1 + (target - 1) / 10);
    EXPECT_EQ(moves[press - 1]->x, target);
    EXPECT_EQ(moves.back()->x, 1);
    int previous = 1;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(i);
        const int goal = i < press ? target : 1;
        if (i == press) previous = target;
        const int left = std::abs(goal - previous);
        const int step = std::abs(moves[i]->x - previous);
        EXPECT_EQ(step, std::min(std::max(left / 10, 32), left));
        EXPECT_EQ(moves[i]->y, 1);
        if (i > 0 && i != press) {
            EXPECT_EQ(std::llround(static_cast<double>(moves[i]->atUs - moves[i - 1]->atUs) / 1000.0), 20);
        }
        previous = moves[i]->x;
    }
    EXPECT_EQ(desktop.windows.CursorPosition(), (Point{0, 0}));
}

TEST(BlockInput, BlocksReleasesAndIsQuietWithoutTheFunction) {
    ScreenHarness h;
    ASSERT_TRUE(h.Run({"$a = BLOCKINPUT(1)", "$b = BLOCKINPUT('x')"}));
    EXPECT_EQ(test::RenderLog(h.test.desktop.input.Log(), true), "block(1) block(0)");
    EXPECT_FALSE(h.test.desktop.input.InputBlocked());

    ScreenHarness without;
    without.test.desktop.input.RemoveBlockInput();
    ASSERT_TRUE(without.Run({"$a = BLOCKINPUT(1)"}));
    EXPECT_EQ(without.Global("a"), "1");
    EXPECT_EQ(without.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(test::RenderLog(without.test.desktop.input.Log(), true), "");
}

// A count is the script's to choose, so a stop request must reach a built-in that would otherwise click or
// press for years, and the line after it must not run.
TEST(InputCounts, StopRequestEndsAHugeCount) {
    const char* const lines[] = {"MOUSECLICK('left', 2147483647)", "MOUSEDOUBLECLICK('right', 2147483647)",
                                 "MOUSEWHEEL('up', 2147483647)", "KEYSEND('', '', '', 'a', 2147483647)"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        ScreenHarness h;
        h.test.desktop.input.SetForeground(h.test.desktop.windows.Add(
            {.title = "Target", .className = "TargetFrame", .rect = {100, 50, 500, 350}}));
        int checks = 0;
        h.engine.afterMessagesPumped = [&] {
            if (++checks == 50) h.engine.stopFlag = true;
        };
        ASSERT_TRUE(h.Run({line, "$after = 1"}));
        EXPECT_EQ(h.Global("after"), "<undeclared>");
        EXPECT_LT(h.test.desktop.input.Log().size(), 400u);
    }
}

}  // namespace
}  // namespace tavrix
