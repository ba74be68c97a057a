// The command line of a start, and the robot a second instance hands over, over a real robot folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/startup.h"
#include "platform/path.h"
#include "playback/robot_lookup.h"
#include "robot/robot_library.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

struct CommandLineCase {
    const char* name;
    const char* commandLine;
    CommandLineRequest expected;
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

const CommandLineCase kCommandLines[] = {
    {"Empty", "", {}},
    {"RobotRun", "-a MyRobot", {true, "myrobot"}},
    {"UpperCasePrefix", "-A MyRobot", {true, "myrobot"}},
    {"TrailingBlankKept", "-a MyRobot ", {true, "myrobot "}},
    {"TwoBlanksKeepOne", "-a  MyRobot", {true, " myrobot"}},
    {"BlanksInsideKept", "-a My Fine Robot", {true, "my fine robot"}},
    {"TextBeforePrefix", "x -a MyRobot", {}},
    {"BlankBeforePrefix", " -a MyRobot", {}},
    {"PrefixWithoutBlank", "-aMyRobot", {}},
    {"PrefixAlone", "-a ", {true, ""}},
    {"AccentedNameLowered", "-a \xC9T\xC9", {true, "\xE9t\xE9"}},
};

TEST_P(CommandLineTest, Parses) {
    EXPECT_EQ(ParseCommandLine(GetParam().commandLine), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, CommandLineTest, testing::ValuesIn(kCommandLines),
                         [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

TEST(RobotNameSafetyTest, OnlyPlainNamesCanNameARobot) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"myrobot", true},
        {"my robot ", true},
        {"robot.v2", true},
        {"", false},
        {"..\\secret", false},
        {"../secret", false},
        {"sub\\robot", false},
        {"sub/robot", false},
        {"c:robot", false},
        {"c:\\robot", false},
        {"..", false},
        {"a..b", false},
        {"\\\\server\\share", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsSafeRobotName(c.name), c.safe);
    }
}

class RobotFolderLookupTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"Alpha", "MyRobot", "Zeta"}) {
            CRobot robot;
            robot.Name = name;
            robot.StartKey = robot.EndKey = "None";
            ASSERT_TRUE(robot.Save(folder.path(), test.platform.files));
        }
        // A folder named like a robot file is not a robot and is not counted.
        test::MakeFolder(folder.Join("Folder.txt"));
        test::WriteBytes(folder.Join("notes.ini"), "x");
        // A robot file beside the folder, which no name may reach.
        test::WriteBytes(outside.Join("secret.txt"), CRobot{}.Serialize());
        files = RobotFileNames(folder.path(), test.platform.files);
    }
    std::size_t IndexOf(const std::string& fileName) const {
        return static_cast<std::size_t>(std::find(files.begin(), files.end(), fileName) - files.begin());
    }

    test::TestPlatform test;
    test::TempFolder outside;
    test::TempFolder folder;
    std::vector<std::string> files;
};

TEST_F(RobotFolderLookupTest, HandOffIndexFindsTheRobotWithoutLetterCase) {
    ASSERT_EQ(files.size(), 3u);
    struct Case {
        const char* name;
        std::size_t expected;
    };
    const std::string escape = "..\\" + FileNameOf(outside.path()) + "\\secret";
    const Case cases[] = {
        {"myrobot", IndexOf("MyRobot.txt")},
        {"ZETA", IndexOf("Zeta.txt")},
        {"alpha", IndexOf("Alpha.txt")},
        {"myrobot ", 3},
        {" myrobot", 3},
        {"folder", 3},
        {"nobody", 3},
        {"", 3},
        {escape.c_str(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HandOffIndex(folder.path(), c.name, test.platform), c.expected);
    }
    const RobotLookup found = FindRobotByName(folder.path(), "MYROBOT", test.platform);
    EXPECT_EQ(found.name, "MyRobot");
    EXPECT_EQ(found.fileName, "MyRobot.txt");
}

TEST_F(RobotFolderLookupTest, NameAtIndexCountsRobotFilesOnly) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(RobotNameAtIndex(folder.path(), static_cast<std::int64_t>(i), test.platform),
                  BaseNameOf(files[i]));
    }
    EXPECT_EQ(RobotNameAtIndex(folder.path(), 3, test.platform), "");
    EXPECT_EQ(RobotNameAtIndex(folder.path(), -1, test.platform), "");
    EXPECT_EQ(RobotNameAtIndex(folder.Join("missing"), 0, test.platform), "");
}

}  // namespace
}  // namespace tavrix
