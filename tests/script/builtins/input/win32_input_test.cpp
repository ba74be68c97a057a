// A recorded-style robot plays back against a real window of ours under Wine: its clicks, wheel turns and
// keys must arrive at the window (or the pane in it) at the points the script meant, and its colour tests
// decide on the window's real pixels. Each check waits for the
// messages with a generous time-out.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/platform_host.h"
#include "script/builtins/input/win32_input_window.h"
#include "support/real_desktop_script.h"
#include "support/win32_test_window.h"

namespace tavrix {
namespace {

std::string At(POINT p) {
    return std::to_string(p.x) + ", " + std::to_string(p.y);
}

class RobotPlayback : public ::testing::Test {
  protected:
    // One window for the suite: creating and destroying windows costs seconds under Wine.
    static void SetUpTestSuite() { window_ = std::make_unique<test::InputRecordingWindow>(); }
    static void TearDownTestSuite() { window_.reset(); }

    // Runs the lines of a robot.
    void Run(const std::vector<std::string>& lines) { desk.Eval("1", lines); }

    static std::unique_ptr<test::InputRecordingWindow> window_;
    test::RealDesktopScript desk;
};

std::unique_ptr<test::InputRecordingWindow> RobotPlayback::window_;

TEST_F(RobotPlayback, EveryEventArrivesWhereTheScriptMeantIt) {
    test::InputRecordingWindow& window = *window_;
    ASSERT_TRUE(window.ok());
    ASSERT_TRUE(window.BringToFront());
    window.Clear();
    RECT frame{};
    GetWindowRect(window.hwnd(), &frame);
    // Window-relative coordinates count from the top-left corner of the window's frame.
    POINT relative = window.ScreenPoint(120, 60);
    relative.x -= frame.left;
    relative.y -= frame.top;
    // The colour test of the robot reads the window's own background, painted with the class brush.
    UpdateWindow(window.hwnd());
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    const std::string colour = At(window.ScreenPoint(10, 10)) + ", " + std::to_string(GetRValue(background)) +
                               ", " + std::to_string(GetGValue(background)) + ", " +
                               std::to_string(GetBValue(background));
    Run({
        "MOUSEMOVE(" + At(window.ScreenPoint(40, 30)) + ")",
        "MOUSECLICK('left', 1)",
        "WAIT(30)",
        "MOUSECLICK('Right')",
        "MOUSEWHEEL('up', 2)",
        "MOUSEWHEEL('down')",
        "OPT('MouseCoordMode', 0)",
        "MOUSEMOVE(" + At(relative) + ")",
        "MOUSEDOUBLECLICK('middle')",
        "OPT('MouseCoordMode', 1)",
        "MOUSECLICKDRAG('left', " + At(window.ScreenPoint(60, 40)) + ", " + At(window.ScreenPoint(90, 70)) +
            ", 0)",
        "KEYSEND('', '', '', '<F1>')",
        "KEYSEND('Input recording window', '', 'TavrixInputPane1', '<Enter>', 2)",
        "MOUSERELATIVEMOVE(160, 110)",
        "MOUSEDOWN('left')",
        "MOUSEUP('left')",
        "BLOCKINPUT(1)",
        "BLOCKINPUT(0)",
        "If CHECKCOLOR(" + colour + ", 0) Then",
        "MOUSEMOVE(" + At(window.ScreenPoint(10, 10)) + ")",
        "MOUSECLICK('right')",
        "EndIf",
        "If CHECKCOLOR(" + colour + ", 1) Then",
        "MOUSECLICK('middle')",
        "EndIf",
    });
    const std::string expected =
        "LD(40,30) LU(40,30) RD(40,30) RU(40,30) W+1 W+1 W-1 MD(120,60) MU(120,60) MD(120,60) MU(120,60) "
        "LD(60,40) LU(90,70) D70 U70 pane:D0D pane:U0D pane:D0D pane:U0D pane:LD(50,30) pane:LU(50,30) "
        "RD(10,10) RU(10,10)";
    window.WaitForEntries(test::EntryCount(expected));
    EXPECT_EQ(window.Recorded(), expected);
}

// WAITLONG holds the next line until the multimedia timer's callback clears the flag.
TEST_F(RobotPlayback, LongWaitEndsThroughTheTimer) {
    const DWORD start = GetTickCount();
    EXPECT_EQ(desk.Eval("WAITLONG(300)", {}, {"$t = TIMERINIT()"}), "1");
    EXPECT_GE(GetTickCount() - start, 300u);
    EXPECT_FALSE(desk.engine.longWaitActive);
}

// The clock's timers: each fires once on the timer's thread; a cancelled one never does, not even after a
// later one (due after it) has fired.
TEST(Win32ClockTimers, FireOnceAndNotAfterACancel) {
    PlatformHost host;
    Clock& clock = host.platform().clock;
    std::atomic<int> fired{0};
    std::atomic<int> later{0};
    std::atomic<int> cancelledFired{0};
    const std::uint32_t cancelled = clock.StartOneShotTimer(200, [&] { ++cancelledFired; });
    ASSERT_NE(cancelled, 0u);
    clock.CancelTimer(cancelled);
    ASSERT_NE(clock.StartOneShotTimer(20, [&] { ++fired; }), 0u);
    ASSERT_NE(clock.StartOneShotTimer(300, [&] { ++later; }), 0u);
    const DWORD start = GetTickCount();
    while (later == 0 && GetTickCount() - start < 10000) Sleep(10);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelledFired, 0);
}

}  // namespace
}  // namespace tavrix
