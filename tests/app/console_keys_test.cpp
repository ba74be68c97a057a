// tavrixc describe and compose, driven in-process as a terminal would.
#include <gtest/gtest.h>

#include <sstream>

#include "app/console/console.h"
#include "platform/path.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

struct ConsoleRun {
    int status = 0;
    std::string out;
    std::string err;
};

ConsoleRun RunTavrixc(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    ConsoleRun run;
    run.status = RunConsole(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

constexpr char kRobotHead[] =
    "[General]\r\nName=Clicker\r\nStartKey=None\r\nEndKey=None\r\nDescription=\r\nEnable=1\r\nRepeatOption="
    "0\r\n"
    "RepeatTimes=1\r\nOriginalSpeed=1\r\nUseSimilarWin=0\r\nUseRecWin=0\r\n[Script]\r\n";

class ConsoleKeyCommands : public testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = folder.Join(name);
        test::WriteBytes(path, bytes);
        return path;
    }

    test::TempFolder folder;
};

TEST_F(ConsoleKeyCommands, DescribePrintsOneRowPerScriptLine) {
    std::string robot =
        Write("Clicker.txt", std::string(kRobotHead) +
                                 "MouseClick(\"left\", 2)-> At Win [0]\r\n"
                                 "MsgBox(0, \"a\", \"b\")\r\n"
                                 "WAIT(300)=> [remove on faster speed]\r\n"
                                 "[RecWinInfo]\r\nWinIndex=1\r\nWinTitle=Notes\r\nWinPath=n.exe\r\n"
                                 "WinRect=0,0,10,10\r\n");
    ConsoleRun run = RunTavrixc({"describe", robot});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out,
              "Mouse Left Click, 2 times At Win [0]\n\nWait 300 milliseconds=> [remove on faster speed]\n");
}

TEST_F(ConsoleKeyCommands, ComposePrintsTheLinesASaveWrites) {
    std::string actions = Write(
        "actions.txt", "Mouse move to 10, 20\r\nnot an action\r\n\r\nWait 2 minutes\nKey Press ,, 3 times");
    ConsoleRun run = RunTavrixc({"compose", actions});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out, "MouseMove(10, 20)\nWAITLONG(120000)\nKeySend(\"\",\"\",\"\",\",\", 3)\n");
}

TEST_F(ConsoleKeyCommands, MissingOrExtraArgumentsAndUnreadableFilesAreUsageErrors) {
    std::string missing = folder.Join("missing.txt");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"describe"},
                                               {"compose"},
                                               {"describe", missing},
                                               {"compose", missing},
                                               {"compose", missing, missing}}) {
        SCOPED_TRACE(args.size() > 1 ? args[0] + " " + args[1] : args[0]);
        ConsoleRun run = RunTavrixc(args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
}

}  // namespace
}  // namespace tavrix
