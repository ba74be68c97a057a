// tavrixc list, export and import, driven in-process as a terminal would.
#include <gtest/gtest.h>

#include <sstream>

#include "app/console/console.h"
#include "platform/path.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

using test::TempFolder;

struct ConsoleRun {
    int status = 0;
    std::string out;
    std::string err;
};

ConsoleRun RunTavrixc(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    ConsoleRun run;
    run.status = RunConsole(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string RobotBytes(const std::string& name, const std::string& start, int enable) {
    return "[General]\r\nName=" + name + "\r\nStartKey=" + start + "\r\nEndKey=None\r\nDescription=about " +
           name + "\r\nEnable=" + std::to_string(enable) +
           "\r\nRepeatOption=0\r\nRepeatTimes=1\r\nOriginalSpeed=1\r\nUseSimilarWin=0\r\nUseRecWin=0\r\n["
           "Script]\r\n";
}

class ConsoleRobotCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        robots = root.Join("script");
        backup = root.Join("backup");
        test::MakeFolder(robots);
        test::MakeFolder(backup);
        test::WriteBytes(JoinPath(robots, "Solo.txt"), RobotBytes("Solo", "<F5>", 1));
    }

    TempFolder root;
    std::string robots;
    std::string backup;
};

TEST_F(ConsoleRobotCommandsTest, ListPrintsOneRobotPerLine) {
    test::WriteBytes(JoinPath(robots, "Off.txt"), RobotBytes("Off", "None", 0));
    ConsoleRun run = RunTavrixc({"list", "--robots", robots});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_NE(run.out.find("Solo\t<F5>\tNone\tabout Solo\tenabled\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Off\tNone\tNone\tabout Off\tdisabled\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST_F(ConsoleRobotCommandsTest, ExportAsksOnTheTerminalAndPrintsTheBox) {
    test::WriteBytes(JoinPath(backup, "Solo.robo"), "old");
    ConsoleRun run = RunTavrixc({"--robots", robots, "export", backup}, "maybe\nn\n");
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out,
              "=== Tavrix\nTavrix robot \"Solo\" already exists in output folder. Do you wish to overwrite "
              "existing "
              "robot in output folder?\n===\n");
    EXPECT_EQ(test::ReadBytes(JoinPath(backup, "Solo.robo")), "old");
    // The unclear answer was asked again.
    EXPECT_EQ(run.err, "[y]es, [n]o or [c]ancel? [y]es, [n]o or [c]ancel? ");
}

TEST_F(ConsoleRobotCommandsTest, YesAndNoAnswerEveryQuestion) {
    test::WriteBytes(JoinPath(backup, "Solo.robo"), "old");
    EXPECT_EQ(RunTavrixc({"--no", "--robots", robots, "export", backup}).status, kExitOk);
    EXPECT_EQ(test::ReadBytes(JoinPath(backup, "Solo.robo")), "old");
    EXPECT_EQ(RunTavrixc({"--yes", "--robots", robots, "export", backup}).status, kExitOk);
    EXPECT_EQ(test::ReadBytes(JoinPath(backup, "Solo.robo")), test::ReadBytes(JoinPath(robots, "Solo.txt")));
}

TEST_F(ConsoleRobotCommandsTest, ImportCopiesNewRobotsAndEndOfInputCancels) {
    test::WriteBytes(JoinPath(backup, "Solo.robo"), RobotBytes("Solo", "<F9>", 1));
    ConsoleRun run = RunTavrixc({"--robots", robots, "import", backup}, "");
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_NE(run.out.find("Tavrix robot \"Solo\" already exists. Do you wish to overwrite existing robot?"),
              std::string::npos);
    EXPECT_EQ(test::ReadBytes(JoinPath(robots, "Solo.txt")), RobotBytes("Solo", "<F5>", 1));

    test::WriteBytes(JoinPath(backup, "Fresh.robo"), RobotBytes("Fresh", "<F6>", 0));
    test::WriteBytes(JoinPath(backup, "Solo.robo"), "x");
    run = RunTavrixc({"--robots", robots, "--no", "import", backup});
    EXPECT_EQ(test::ReadBytes(JoinPath(robots, "Fresh.txt")), RobotBytes("Fresh", "<F6>", 0));
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class ConsoleUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ConsoleUsageTest, ReportsOnTheErrorStreamWithStatusTwo) {
    ConsoleRun run = RunTavrixc(GetParam().args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ConsoleUsageTest,
    ::testing::Values(UsageCase{"NoCommand", {}, "usage: tavrixc"},
                      UsageCase{"UnknownCommand", {"frobnicate"}, "unknown command 'frobnicate'"},
                      UsageCase{"RobotsWithoutFolder", {"list", "--robots"}, "--robots needs a folder"},
                      UsageCase{"ExportWithoutFolder", {"export"}, "export needs one folder"},
                      UsageCase{
                          "ImportOfMissingFolder", {"import", "/no/such/folder/here"}, "no such folder"},
                      UsageCase{"ListWithArgument", {"list", "x"}, "list takes no arguments"}),
    [](const auto& info) { return std::string(info.param.name); });

// run and check of a file that holds no robot script say so and fail, rather than run nothing and succeed.
TEST_F(ConsoleRobotCommandsTest, RunAndCheckRefuseAFileWithoutARobotScript) {
    const std::string binary = root.Join("picture.bin");
    test::WriteBytes(binary, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20));
    const std::string text = root.Join("notes.txt");
    test::WriteBytes(text, "[General]\r\nName=notes\r\nStartKey=None\r\nSEND('a')\r\n");
    for (const std::string command : {"run", "check"}) {
        for (const std::string& file : {binary, text}) {
            SCOPED_TRACE(command + " " + file);
            ConsoleRun run = RunTavrixc({"--robots", robots, command, file});
            EXPECT_EQ(run.status, kExitUsage);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "tavrixc: " + file + " holds no robot script (no [Script] line)\n");
        }
    }
    EXPECT_EQ(RunTavrixc({"--robots", robots, "check", JoinPath(robots, "Solo.txt")}).status, kExitOk);
}

// Whatever else is on the line, --help or -h prints the usage on standard output and succeeds.
TEST(ConsoleUsageTest, HelpPrintsTheUsageAndSucceeds) {
    const std::vector<std::vector<std::string>> requests = {
        {"--help"}, {"-h"}, {"run", "--help"}, {"--robots", "x", "-h", "list"}};
    for (const auto& args : requests) {
        SCOPED_TRACE(args.back());
        ConsoleRun run = RunTavrixc(args);
        EXPECT_EQ(run.status, kExitOk);
        EXPECT_EQ(run.out.rfind("usage: tavrixc", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("tavrixc run FILE"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

TEST(ConsoleDialogsTest, BoxTextLineBreaksBecomeLf) {
    EXPECT_EQ(WithLfLineBreaks("a\r\nb\rc\nd\r"), "a\nb\nc\nd\n");
    std::istringstream in;
    std::ostringstream out, prompt;
    ConsoleDialogs dialogs(in, out, prompt, ConsoleAnswers::Default);
    EXPECT_EQ(dialogs.ShowMessageBox(WindowId{}, "one\r\ntwo", "Caption", mb::kYesNo | mb::kDefButton2),
              id::kNo);
    EXPECT_EQ(out.str(), "=== Caption\none\ntwo\n===\n");
    EXPECT_EQ(prompt.str(), "");
}

}  // namespace
}  // namespace tavrix
