#include <gtest/gtest.h>

#include "platform/sim/sim_clock.h"
#include "playback/robot_runner.h"
#include "script/builtins/builtin_families.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

class RobotRunnerTest : public testing::Test {
  protected:
    std::string WriteRobot(int repeatOption, int repeatTimes, int speed,
                           const std::vector<std::string>& script) {
        CRobot robot;
        robot.Name = "runner";
        robot.StartKey = robot.EndKey = "None";
        robot.RepeatOption = repeatOption;
        robot.RepeatTimes = repeatTimes;
        robot.Speed = speed;
        robot.ScriptLines = script;
        EXPECT_TRUE(robot.Save(folder.path(), test.platform.files));
        return RobotFilePath(folder.path(), "runner");
    }
    std::string Global(const std::string& name) {
        ScriptValue* value = engine.variables.LookupVariable(name, VariableMode::Global);
        return value ? value->AsText() : "<undeclared>";
    }
    // Calls `action` when the message queue has been pumped `n` times.
    void AtPump(int n, std::function<void()> action) {
        engine.afterMessagesPumped = [this, n, action, count = 0]() mutable {
            if (++count == n) action();
        };
    }

    test::TestPlatform test;
    test::TempFolder folder;
    CMarquel_ScriptFile script{test.platform};
    CMarquel_Script engine{test.platform, script, ProgramBuiltins()};
    CRobotRunner runner{test.platform, engine, script, folder.path()};
};

TEST_F(RobotRunnerTest, RunsTheRepeatTimesFromLineOne) {
    std::string path = WriteRobot(0, 3, 0, {"$passes = $passes + 1", "$lines = $lines & 'x'"});
    EXPECT_TRUE(runner.RunRobotFile(path));
    EXPECT_EQ(Global("passes"), "3");
    EXPECT_EQ(Global("lines"), "xxx");
    EXPECT_FALSE(runner.running());
    EXPECT_EQ(script.LineCount(), 0);
}

TEST_F(RobotRunnerTest, AnErrorEndsOnlyItsPass) {
    std::string path = WriteRobot(0, 3, 0, {"$passes = $passes + 1", "$a = $missing", "$after = 1"});
    EXPECT_TRUE(runner.RunRobotFile(path));
    EXPECT_EQ(Global("passes"), "3");
    EXPECT_EQ(Global("after"), "<undeclared>");
    EXPECT_EQ(test.desktop.dialogs.Shown().size(), 3u);
}

TEST_F(RobotRunnerTest, StopDuringTheFirstPassEndsItBeforeItsNextLine) {
    std::string path = WriteRobot(0, 3, 0, {"$passes = $passes + 1", "$a = 1", "$b = 2", "$c = 3"});
    AtPump(3, [this] { runner.RequestStop(); });
    EXPECT_TRUE(runner.RunRobotFile(path));
    EXPECT_EQ(Global("passes"), "1");
    EXPECT_EQ(Global("a"), "1");
    EXPECT_EQ(Global("b"), "<undeclared>");
}

TEST_F(RobotRunnerTest, UntilStoppedRepeatsUntilTheStopRequest) {
    std::string path = WriteRobot(1, 0, 0, {"$passes = $passes + 1"});
    // Each pass pumps three times: before its line, before the fetch that finds no line, and as it ends.
    AtPump(30, [this] { runner.RequestStop(); });
    EXPECT_TRUE(runner.RunRobotFile(path));
    EXPECT_EQ(Global("passes"), "10");
}

TEST_F(RobotRunnerTest, FasterSpeedDropsMarkedLines) {
    std::vector<std::string> lines = {"$marked = 'kept' => [remove on faster speed]", "$plain = 1"};
    EXPECT_TRUE(runner.RunRobotFile(WriteRobot(0, 1, kSpeedFaster, lines)));
    EXPECT_EQ(Global("marked"), "<undeclared>");
    EXPECT_EQ(Global("plain"), "1");
    EXPECT_TRUE(runner.RunRobotFile(WriteRobot(0, 1, kSpeedOriginal, lines)));
    EXPECT_EQ(Global("marked"), "kept");
}

TEST_F(RobotRunnerTest, PreparationFailureRunsNoPass) {
    std::string path = WriteRobot(0, 3, 0, {"$passes = 1", "Missing()"});
    EXPECT_FALSE(runner.RunRobotFile(path));
    EXPECT_EQ(Global("passes"), "<undeclared>");
    EXPECT_EQ(script.LineCount(), 0);
    EXPECT_FALSE(runner.running());
}

TEST_F(RobotRunnerTest, ZeroRepeatTimesPreparesAndRunsNothing) {
    EXPECT_TRUE(runner.RunRobotFile(WriteRobot(0, 0, 0, {"$passes = 1"})));
    EXPECT_EQ(Global("passes"), "<undeclared>");
}

TEST_F(RobotRunnerTest, CurrentFolderIsBackAfterTheRun) {
    std::string before = test.platform.system.CurrentFolder();
    std::string path = WriteRobot(0, 1, 0, {"$a = 1", "$b = 2"});
    AtPump(2, [this] { test.platform.system.SetCurrentFolder(folder.path()); });
    EXPECT_TRUE(runner.RunRobotFile(path));
    EXPECT_EQ(test.platform.system.CurrentFolder(), before);
}

TEST_F(RobotRunnerTest, ByNameBuildsThePathAndRefusesAnEmptyName) {
    WriteRobot(0, 1, 0, {"$byName = 1"});
    EXPECT_FALSE(runner.RunRobotByName(""));
    EXPECT_TRUE(runner.currentRobotPath().empty());
    EXPECT_TRUE(runner.RunRobotByName("runner"));
    EXPECT_EQ(Global("byName"), "1");
    EXPECT_EQ(runner.currentRobotPath(), RobotFilePath(folder.path(), "runner"));
}

TEST_F(RobotRunnerTest, NoRunStartsInsideARun) {
    std::string path = WriteRobot(0, 1, 0, {"$outer = 1", "$outer = 2"});
    bool nested = true;
    AtPump(2, [&] { nested = runner.RunRobotFile(path); });
    EXPECT_TRUE(runner.RunRobotFile(path));
    EXPECT_FALSE(nested);
    EXPECT_EQ(Global("outer"), "2");
}

TEST_F(RobotRunnerTest, ScriptDirectoryMacrosDescribeTheRobotFile) {
    std::string path = WriteRobot(0, 1, 0, {"$name = @ScriptName", "$dir = @ScriptDir"});
    EXPECT_TRUE(runner.RunRobotFile(path));
    EXPECT_EQ(Global("name"), "runner.txt");
    std::string dir = Global("dir");
    ASSERT_FALSE(dir.empty());
    EXPECT_NE(dir.back(), '\\');
    EXPECT_NE(dir.back(), '/');
}

// The keys and buttons of the input log: "+11" a key pressed, "-11" released, "m8" a mouse event's flags.
std::string KeysAndButtons(const std::vector<InputEvent>& log) {
    std::string out;
    char item[16];
    for (const InputEvent& e : log) {
        if (e.kind == InputEvent::Kind::Key) {
            std::snprintf(item, sizeof item, " %c%02X", (e.flags & key::kEventKeyUp) ? '-' : '+', e.vk);
        } else if (e.kind == InputEvent::Kind::Mouse && (e.flags & ~(mouse::kMove | mouse::kAbsolute))) {
            std::snprintf(item, sizeof item, " m%X", e.flags);
        } else {
            continue;
        }
        out += item;
    }
    return out.empty() ? out : out.substr(1);
}

struct HeldCase {
    const char* name;
    std::vector<std::string> lines;
    int stopAtPump;  // 0: no stop
    std::string log;
};

// A key the user holds down all through the run.
constexpr std::uint8_t kUserKey = 0x42;

class RunLeavesNothingHeld : public RobotRunnerTest, public testing::WithParamInterface<HeldCase> {};

// Whatever ends a run, the keys and buttons it pressed and left down are released after its last line, the
// latest pressed first, each once; a key the user holds stays down, and the send-keys state holds no
// modifier any more.
TEST_P(RunLeavesNothingHeld, KeysAndButtonsTheRunLeftDownAreReleasedAtItsEnd) {
    const HeldCase& c = GetParam();
    SimInput& input = test.desktop.input;
    input.SetForeground(
        test.desktop.windows.Add({.title = "Front", .className = "Frame", .rect = {0, 0, 9, 9}}));
    input.HoldKey(kUserKey);
    if (c.stopAtPump) AtPump(c.stopAtPump, [this] { runner.RequestStop(); });
    EXPECT_TRUE(runner.RunRobotFile(WriteRobot(0, 2, 0, c.lines)));
    EXPECT_EQ(KeysAndButtons(input.Log()), c.log);
    for (std::uint8_t vk : {key::kShift, key::kControl, key::kMenu, std::uint8_t{0x41}, std::uint8_t{0x70}})
        EXPECT_FALSE(input.IsDown(vk)) << int{vk};
    EXPECT_TRUE(input.IsDown(kUserKey));
    EXPECT_EQ(engine.keySender.modifiers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunLeavesNothingHeld,
    testing::Values(
        // Ctrl, Shift and F1 left down, in two passes: the second presses F1 again but not Ctrl and Shift,
        // which the send-keys state holds.
        HeldCase{"HeldModifiersAndAKey",
                 {"SEND('{CTRLDOWN}{SHIFTDOWN}a')", "KEYDOWN('', '', '', '<F1>')"},
                 0,
                 "+11 +10 +41 -41 +70 +41 -41 +70 -70 -10 -11"},
        // Each MOUSEDOWN presses again, and the button is still released once.
        HeldCase{"MouseButtons",
                 {"MOUSEDOWN('right')", "MOUSEDOWN('left')", "MOUSEUP('left')"},
                 0,
                 "m8 m2 m4 m8 m2 m4 m10"},
        HeldCase{"KeyAndButtonLatestFirst",
                 {"SEND('{ALTDOWN}')", "MOUSEDOWN('middle')"},
                 0,
                 "+12 m20 m20 m40 -12"},
        // Stopped by the end hotkey in the middle of a long send.
        HeldCase{"StoppedMidSend", {"SEND('{CTRLDOWN}{a 1000000}')"}, 5, "+11 +41 -41 -11"},
        // A script error ends each pass.
        HeldCase{"ScriptError", {"SEND('{a down}')", "$x = $missing"}, 0, "+41 +41 -41"}),
    [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

// The simulated clock, counting the holds of the raised timer resolution.
class ResolutionCountingClock : public SimClock {
  public:
    void BeginHighResolution() override { ++holds; }
    void EndHighResolution() override { --holds; }
    int holds = 0;
};

TEST_F(RobotRunnerTest, TimerResolutionIsRaisedWhileARobotRunsOnly) {
    ResolutionCountingClock clock;
    const Platform& p = test.platform;
    Platform platform{p.files,      p.system,   p.dialogs,   clock,    p.messages, p.input,
                      p.shellFiles, p.registry, p.processes, p.drives, p.sound,    p.clipboard,
                      p.net,        p.windows,  p.screen,    p.hotkeys};
    CMarquel_ScriptFile countedScript{platform};
    CMarquel_Script countedEngine{platform, countedScript, ProgramBuiltins()};
    CRobotRunner countedRunner{platform, countedEngine, countedScript, folder.path()};
    std::vector<int> holdsDuringRun;
    countedEngine.afterMessagesPumped = [&] { holdsDuringRun.push_back(clock.holds); };

    EXPECT_TRUE(countedRunner.RunRobotFile(WriteRobot(0, 2, 0, {"$a = 1", "$b = 2"})));
    ASSERT_FALSE(holdsDuringRun.empty());
    EXPECT_EQ(holdsDuringRun, std::vector<int>(holdsDuringRun.size(), 1));
    EXPECT_EQ(clock.holds, 0);

    // A robot that fails its preparation never runs, so it takes no hold.
    holdsDuringRun.clear();
    EXPECT_FALSE(countedRunner.RunRobotFile(WriteRobot(0, 1, 0, {"Missing()"})));
    EXPECT_TRUE(holdsDuringRun.empty());
    EXPECT_EQ(clock.holds, 0);
}

}  // namespace
}  // namespace tavrix
