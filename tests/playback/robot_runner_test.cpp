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
