// Robot files: what Save writes, what Load reads back, and the reader's tolerance of old and odd files.
#include <gtest/gtest.h>

#include "robot/robot.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

using test::TempFolder;
using test::TestPlatform;

CRobot SampleRobot() {
    CRobot robot;
    robot.Name = "Fill form";
    robot.StartKey = "Ctrl + Shift + Alt + M";
    robot.EndKey = "<F2>";
    robot.Description = "Fills the order form";
    robot.Enable = 1;
    robot.RepeatOption = 0;
    robot.RepeatTimes = 3;
    robot.ScriptLines = {"MouseMove(10, 20)", "", "Send(\"a=b\")", "  spaced  "};
    robot.Speed = kSpeedFaster;
    robot.UseRecWin = 1;
    robot.UseSimilarWin = 0;
    robot.WinInfos = {
        {1, WindowId{}, "Untitled - Notepad", "C:\\Windows\\notepad.exe", {-1280, 10, -200, 700}},
        {2, WindowId{}, "Program Manager", "C:\\Windows\\explorer.exe", {0, 0, 1920, 1080}}};
    return robot;
}

constexpr char kSampleFile[] =
    "[General]\r\nName=Fill form\r\nStartKey=Ctrl + Shift + Alt + M\r\nEndKey=<F2>\r\n"
    "Description=Fills the order form\r\nEnable=1\r\nRepeatOption=0\r\nRepeatTimes=3\r\nOriginalSpeed=0\r\n"
    "UseSimilarWin=0\r\nUseRecWin=1\r\n[Script]\r\nMouseMove(10, 20)\r\n\r\nSend(\"a=b\")\r\n  spaced  \r\n"
    "[RecWinInfo]\r\nWinIndex=1\r\nWinTitle=Untitled - Notepad\r\nWinPath=C:\\Windows\\notepad.exe\r\n"
    "WinRect=-1280,10,-200,700\r\nWinIndex=2\r\nWinTitle=Program "
    "Manager\r\nWinPath=C:\\Windows\\explorer.exe\r\n"
    "WinRect=0,0,1920,1080\r\n";

class RobotFileTest : public ::testing::Test {
  protected:
    // Writes `bytes` as NAME.txt and loads it.
    CRobot LoadBytes(const std::string& bytes, const std::string& fileName = "Robot.txt",
                     bool* ok = nullptr) {
        test::WriteBytes(folder.Join(fileName), bytes);
        CRobot robot;
        bool loaded = robot.Load(folder.Join(fileName), host.platform);
        if (ok) *ok = loaded;
        return robot;
    }

    TestPlatform host;
    TempFolder folder;
};

TEST_F(RobotFileTest, SaveWritesTheExactLinesWithCrLf) {
    ASSERT_TRUE(SampleRobot().Save(folder.path(), host.files));
    EXPECT_EQ(test::ReadBytes(folder.Join("Fill form.txt")), kSampleFile);
}

TEST_F(RobotFileTest, SaveThenLoadGivesTheSameRecord) {
    CRobot saved = SampleRobot();
    saved.WinInfos[0].Window = WindowId{0x1234};  // run-time only: comes back as 0
    ASSERT_TRUE(saved.Save(folder.path(), host.files));
    CRobot loaded;
    ASSERT_TRUE(loaded.Load(folder.Join("Fill form.txt"), host.platform));
    EXPECT_EQ(loaded, SampleRobot());
    EXPECT_TRUE(host.desktop.dialogs.Shown().empty());
}

TEST_F(RobotFileTest, RecordWithoutWindowsWritesNoWindowSection) {
    CRobot robot = SampleRobot();
    robot.WinInfos.clear();
    robot.ScriptLines.clear();
    ASSERT_TRUE(robot.Save(folder.path(), host.files));
    std::string bytes = test::ReadBytes(folder.Join("Fill form.txt"));
    EXPECT_EQ(bytes.find("[RecWinInfo]"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("UseRecWin=1\r\n[Script]\r\n"));
}

TEST_F(RobotFileTest, SpeedIsStoredInvertedAndReadBack) {
    struct Case {
        int speed;
        const char* line;
    };
    for (Case c : {Case{kSpeedOriginal, "OriginalSpeed=1"}, Case{kSpeedFaster, "OriginalSpeed=0"},
                   Case{kSpeedThird, "OriginalSpeed=2"}}) {
        SCOPED_TRACE(c.line);
        CRobot robot = SampleRobot();
        robot.Speed = c.speed;
        ASSERT_TRUE(robot.Save(folder.path(), host.files));
        std::string bytes = test::ReadBytes(folder.Join("Fill form.txt"));
        EXPECT_NE(bytes.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos);
        CRobot loaded;
        ASSERT_TRUE(loaded.Load(folder.Join("Fill form.txt"), host.platform));
        EXPECT_EQ(loaded.Speed, c.speed);
    }
    std::string odd = kSampleFile;
    odd.replace(odd.find("OriginalSpeed=0"), 15, "OriginalSpeed=yes");
    EXPECT_EQ(LoadBytes(odd).Speed, kSpeedOriginal);
}

TEST_F(RobotFileTest, NameAlwaysComesFromTheFileName) {
    CRobot robot = LoadBytes(kSampleFile, "Other name.txt");
    EXPECT_EQ(robot.Name, "Other name");
    EXPECT_EQ(LoadBytes(kSampleFile, "two.dots.txt").Name, "two.dots");
}

TEST_F(RobotFileTest, OldFilesWithoutWindowSettingsLoad) {
    std::string noBoth = kSampleFile;
    noBoth.erase(noBoth.find("UseSimilarWin=0\r\n"), 17 + 13);  // both lines
    CRobot robot = LoadBytes(noBoth);
    EXPECT_EQ(robot.UseSimilarWin, 0);
    EXPECT_EQ(robot.UseRecWin, 0);
    EXPECT_EQ(robot.ScriptLines, SampleRobot().ScriptLines);

    std::string noRecWin = kSampleFile;
    noRecWin.replace(noRecWin.find("UseSimilarWin=0"), 15, "UseSimilarWin=1");
    noRecWin.erase(noRecWin.find("UseRecWin=1\r\n"), 13);
    robot = LoadBytes(noRecWin);
    EXPECT_EQ(robot.UseSimilarWin, 1);
    EXPECT_EQ(robot.UseRecWin, 0);
    EXPECT_EQ(robot.ScriptLines, SampleRobot().ScriptLines);
    EXPECT_EQ(robot.WinInfos.size(), 2u);
}

TEST_F(RobotFileTest, ReaderIsPositionalAndFindsSectionsIgnoringCase) {
    std::string bytes =
        "[general]\nName=x\nStartKey=<F1>\nEndKey=None\nDescription=d\nEnabel=1\nRepeatOption=1\n"
        "RepeatTimes=-7\nOriginalSpeed=1\nUseSimilarWin=1\nUseRecWin=0\n[script]\nline one\n[recwininfo]\n"
        "WinIndex=3\nWinTitle=T\nWinPath=P\nWinRect=1,2,3,4\n";
    CRobot robot = LoadBytes(bytes);
    EXPECT_EQ(robot.Enable, 1);  // misspelt key of the same length still gives its value
    EXPECT_EQ(robot.RepeatOption, 1);
    EXPECT_EQ(robot.RepeatTimes, -7);
    EXPECT_EQ(robot.StartKey, "<F1>");
    EXPECT_EQ(robot.ScriptLines, std::vector<std::string>{"line one"});
    ASSERT_EQ(robot.WinInfos.size(), 1u);
    EXPECT_EQ(robot.WinInfos[0].WinIndex, 3);

    // A longer key: the value is the text from the 8th character on.
    std::string longer = bytes;
    longer.replace(longer.find("Enabel=1"), 8, "Enabled=1");
    EXPECT_EQ(LoadBytes(longer).Enable, 0);  // "d=1" has no leading digits
    std::string valueAfterKey = bytes;
    valueAfterKey.replace(valueAfterKey.find("Enabel=1"), 8, "Enable= 42xyz");
    EXPECT_EQ(LoadBytes(valueAfterKey).Enable, 42);
}

struct WinRectCase {
    const char* name;
    const char* line;
    bool loads;
    Rect rect;
};

class WinRectTest : public RobotFileTest, public ::testing::WithParamInterface<WinRectCase> {};

TEST_P(WinRectTest, ParsesOrFailsWithTheMessage) {
    const WinRectCase& c = GetParam();
    std::string bytes =
        "[General]\r\nName=r\r\n\r\n\r\n\r\nEnable=0\r\nRepeatOption=0\r\nRepeatTimes=1\r\n"
        "OriginalSpeed=1\r\nUseSimilarWin=0\r\nUseRecWin=0\r\n[Script]\r\nWait(1)\r\n"
        "[RecWinInfo]\r\nWinIndex=1\r\nWinTitle=first\r\nWinPath=p\r\nWinRect=1,1,2,2\r\n"
        "WinIndex=2\r\nWinTitle=second\r\nWinPath=q\r\n" +
        std::string(c.line) + "\r\n";
    bool ok = false;
    CRobot robot = LoadBytes(bytes, "Robot.txt", &ok);
    EXPECT_EQ(ok, c.loads);
    EXPECT_EQ(robot.ScriptLines, std::vector<std::string>{"Wait(1)"});
    if (c.loads) {
        ASSERT_EQ(robot.WinInfos.size(), 2u);
        EXPECT_EQ(robot.WinInfos[1].WinRect, c.rect);
        EXPECT_TRUE(host.desktop.dialogs.Shown().empty());
    } else {
        ASSERT_EQ(robot.WinInfos.size(), 1u);  // what came before the bad line stays
        ASSERT_EQ(host.desktop.dialogs.Shown().size(), 1u);
        EXPECT_EQ(host.desktop.dialogs.Shown()[0].text, "Failed to load robot");
        EXPECT_EQ(host.desktop.dialogs.Shown()[0].caption, "Tavrix");
        EXPECT_EQ(host.desktop.dialogs.Shown()[0].flags, mb::kOk);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WinRectTest,
    ::testing::Values(WinRectCase{"Full", "WinRect=10,20,30,40", true, {10, 20, 30, 40}},
                      WinRectCase{"Negative", "WinRect=-1920,-5,-1,1080", true, {-1920, -5, -1, 1080}},
                      WinRectCase{"TrailingComma", "WinRect=10,20,30,", true, {10, 20, 30, 0}},
                      WinRectCase{"SpacesAndJunk", "WinRect= 7 ,x,+3,9z", true, {7, 0, 3, 9}},
                      WinRectCase{"TwoCommas", "WinRect=10,20,30", false, {}},
                      WinRectCase{"NoComma", "WinRect=10", false, {}}, WinRectCase{"Empty", "", false, {}},
                      WinRectCase{"CommaInsideKey", "Win,Rect=1,2,3", true, {0, 0, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RobotFileTest, IncompleteWindowGroupIsDropped) {
    std::string bytes = std::string(kSampleFile) + "WinIndex=3\r\nWinTitle=half\r\n";
    bool ok = false;
    CRobot robot = LoadBytes(bytes, "Robot.txt", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(robot.WinInfos.size(), 2u);
}

TEST_F(RobotFileTest, ShortAndEmptyFilesLoadAsEmptyValues) {
    bool ok = false;
    CRobot robot = LoadBytes("", "Empty.txt", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(robot.Name, "Empty");
    EXPECT_EQ(robot.Enable, 0);
    EXPECT_TRUE(robot.ScriptLines.empty());
    robot = LoadBytes("[General]\nName\nSt", "Short.txt", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(robot.StartKey, "");
}

TEST_F(RobotFileTest, LoadOfAMissingFileFailsQuietly) {
    CRobot robot = SampleRobot();
    EXPECT_FALSE(robot.Load(folder.Join("nothing here.txt"), host.platform));
    EXPECT_TRUE(robot.ScriptLines.empty());
    EXPECT_TRUE(robot.WinInfos.empty());
    EXPECT_TRUE(host.desktop.dialogs.Shown().empty());
}

TEST_F(RobotFileTest, FailedSaveLeavesTheOldFileAndSaysSo) {
    CRobot robot = SampleRobot();
    ASSERT_TRUE(robot.Save(folder.path(), host.files));
    // A folder that does not exist cannot take the temporary file: nothing is written and the answer is
    // false.
    EXPECT_FALSE(robot.Save(folder.Join("missing"), host.files));
    // The file name is taken by a folder: the replacement fails and the folder is left alone.
    test::MakeFolder(folder.Join("Busy.txt"));
    robot.Name = "Busy";
    EXPECT_FALSE(robot.Save(folder.path(), host.files));
    EXPECT_EQ(test::ReadBytes(folder.Join("Fill form.txt")), kSampleFile);
}

TEST_F(RobotFileTest, SaveReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    CRobot robot = SampleRobot();
    robot.ScriptLines.assign(500, std::string(200, 'x'));
    ASSERT_TRUE(robot.Save(folder.path(), host.files));
    CRobot shorter = SampleRobot();
    ASSERT_TRUE(shorter.Save(folder.path(), host.files));
    EXPECT_EQ(test::ReadBytes(folder.Join("Fill form.txt")), kSampleFile);
    auto entries = host.files.List(folder.path(), "*");
    std::vector<std::string> names;
    for (const DirEntry& e : entries) {
        if (e.name != "." && e.name != "..") names.push_back(e.name);
    }
    EXPECT_EQ(names, std::vector<std::string>{"Fill form.txt"});
}

}  // namespace
}  // namespace tavrix
