// The robot folder: listing, creating it, and the export and import question flows.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/path.h"
#include "robot/robot_library.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

using test::TempFolder;
using test::TestPlatform;

std::string RobotFileBytes(const std::string& name, const std::string& scriptLine) {
    return "[General]\r\nName=" + name + "\r\nStartKey=<F3>\r\nEndKey=None\r\nDescription=about " + name +
           "\r\nEnable=1\r\nRepeatOption=0\r\nRepeatTimes=1\r\nOriginalSpeed=1\r\nUseSimilarWin="
           "0\r\nUseRecWin=0\r\n"
           "[Script]\r\n" +
           scriptLine + "\r\n";
}

std::vector<std::string> SortedNames(const std::vector<CRobot>& robots) {
    std::vector<std::string> names;
    for (const CRobot& robot : robots) names.push_back(robot.Name);
    std::sort(names.begin(), names.end());
    return names;
}

class RobotLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        robots = root.Join("script");
        outside = root.Join("backup");
        test::MakeFolder(robots);
        test::MakeFolder(outside);
    }

    void AddRobot(const std::string& folder, const std::string& fileName, const std::string& line) {
        test::WriteBytes(JoinPath(folder, fileName), RobotFileBytes(BaseNameOf(fileName), line));
    }

    std::vector<ShownBox> Questions() const { return host.desktop.dialogs.Shown(); }

    TestPlatform host;
    TempFolder root;
    std::string robots;
    std::string outside;
};

TEST_F(RobotLibraryTest, RobotFolderIsScriptBesideTheProgram) {
    std::string program = host.system.ProgramPath();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(RobotFolder(host.system), FolderOf(program) + "\\script");
}

TEST_F(RobotLibraryTest, ListsRobotFilesOnlyAndKeepsBrokenOnes) {
    AddRobot(robots, "One.txt", "Wait(1)");
    AddRobot(robots, "Two.txt", "Wait(2)");
    test::WriteBytes(JoinPath(robots, "notes.doc"), "not a robot");
    test::MakeFolder(JoinPath(robots, "x.txt"));
    test::WriteBytes(JoinPath(robots, "Broken.txt"),
                     RobotFileBytes("Broken", "Wait(3)") +
                         "[RecWinInfo]\r\nWinIndex=1\r\nWinTitle=t\r\nWinPath=p\r\n"
                         "WinRect=1,2\r\n");
    std::vector<CRobot> listed = ListRobots(robots, host.platform);
    EXPECT_EQ(SortedNames(listed), (std::vector<std::string>{"Broken", "One", "Two"}));
    auto broken =
        std::find_if(listed.begin(), listed.end(), [](const CRobot& r) { return r.Name == "Broken"; });
    ASSERT_NE(broken, listed.end());
    EXPECT_EQ(broken->ScriptLines, std::vector<std::string>{"Wait(3)"});
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0].text, "Failed to load robot");
}

TEST_F(RobotLibraryTest, ListingOrderIsTheEnumerationOrder) {
    for (const char* name : {"c.txt", "a.txt", "b.txt"}) AddRobot(robots, name, "Wait(1)");
    std::vector<std::string> enumerated;
    for (const DirEntry& entry : host.files.List(robots, "*.txt"))
        enumerated.push_back(BaseNameOf(entry.name));
    std::vector<std::string> listed;
    for (const CRobot& robot : ListRobots(robots, host.platform)) listed.push_back(robot.Name);
    EXPECT_EQ(listed, enumerated);
}

TEST_F(RobotLibraryTest, MissingFolderListsNothing) {
    EXPECT_TRUE(ListRobots(root.Join("nowhere"), host.platform).empty());
}

TEST_F(RobotLibraryTest, EnsureFolderCreatesMissingParents) {
    std::string deep = root.Join("a\\b\\c\\");
    EnsureFolder(deep, host.files);
    EXPECT_TRUE(host.files.IsDirectory(root.Join("a\\b\\c")));
    EnsureFolder(deep, host.files);  // already there: nothing to do
    EXPECT_TRUE(host.files.IsDirectory(root.Join("a\\b\\c")));
}

TEST_F(RobotLibraryTest, ExportCopiesByteForByteAndAsksAboutExistingOnes) {
    for (const char* name : {"A.txt", "B.txt", "C.txt"})
        AddRobot(robots, name, std::string("Send(\"") + name + "\")");
    test::MakeFolder(JoinPath(robots, "x.txt"));
    // The backup already holds A and B. The order in which the folder enumerates decides which is asked
    // first.
    test::WriteBytes(JoinPath(outside, "A.robo"), "old A");
    test::WriteBytes(JoinPath(outside, "B.robo"), "old B");
    std::vector<std::string> order;
    for (const DirEntry& e : host.files.List(robots, "*.txt")) {
        if (!e.isDirectory && e.name != "C.txt") order.push_back(BaseNameOf(e.name));
    }
    ASSERT_EQ(order.size(), 2u);
    host.desktop.dialogs.QueueFolder(outside + "\\");
    host.desktop.dialogs.QueueAnswer(id::kNo);
    host.desktop.dialogs.QueueAnswer(id::kYes);

    ExportRobots(WindowId{}, robots, host.platform);

    ASSERT_EQ(Questions().size(), 2u);
    EXPECT_EQ(Questions()[0].text,
              "Tavrix robot \"" + order[0] +
                  "\" already exists in output folder. Do you wish to overwrite existing robot "
                  "in output folder?");
    EXPECT_EQ(Questions()[0].caption, "Tavrix");
    EXPECT_EQ(Questions()[0].flags, mb::kYesNoCancel | mb::kIconQuestion);
    EXPECT_EQ(test::ReadBytes(JoinPath(outside, order[0] + ".robo")), "old " + order[0]);
    EXPECT_EQ(test::ReadBytes(JoinPath(outside, order[1] + ".robo")),
              test::ReadBytes(JoinPath(robots, order[1] + ".txt")));
    EXPECT_EQ(test::ReadBytes(JoinPath(outside, "C.robo")), test::ReadBytes(JoinPath(robots, "C.txt")));
    EXPECT_FALSE(test::Exists(JoinPath(outside, "x.robo")));
    EXPECT_EQ(host.desktop.dialogs.BrowseTitles(),
              std::vector<std::string>{"Select a folder to store your Tavrix robots"});
    EXPECT_FALSE(host.desktop.dialogs.Busy());
    EXPECT_EQ(host.desktop.dialogs.BusyTransitions(), 2);
}

TEST_F(RobotLibraryTest, ExportCancelStopsAtOnce) {
    AddRobot(robots, "A.txt", "Wait(1)");
    AddRobot(robots, "B.txt", "Wait(2)");
    test::WriteBytes(JoinPath(outside, "A.robo"), "old");
    test::WriteBytes(JoinPath(outside, "B.robo"), "old");
    host.desktop.dialogs.QueueFolder(outside);
    host.desktop.dialogs.QueueAnswer(id::kCancel);
    ExportRobots(WindowId{}, robots, host.platform);
    EXPECT_EQ(Questions().size(), 1u);
    EXPECT_EQ(test::ReadBytes(JoinPath(outside, "A.robo")), "old");
    EXPECT_EQ(test::ReadBytes(JoinPath(outside, "B.robo")), "old");
}

TEST_F(RobotLibraryTest, NoFolderChosenDoesNothing) {
    AddRobot(robots, "A.txt", "Wait(1)");
    ExportRobots(WindowId{}, robots, host.platform);
    EXPECT_FALSE(ImportRobots(WindowId{}, robots, host.platform));
    EXPECT_TRUE(Questions().empty());
    EXPECT_EQ(host.desktop.dialogs.BrowseTitles().size(), 2u);
}

TEST_F(RobotLibraryTest, ImportCancelKeepsWhatWasAlreadyCopied) {
    // Two .robo files; the one the folder enumerates first is new, the other already exists.
    std::vector<std::string> order = {"First", "Second"};
    AddRobot(outside, "First.robo", "Wait(1)");
    AddRobot(outside, "Second.robo", "Wait(2)");
    std::vector<DirEntry> enumerated = host.files.List(outside, "*.robo");
    ASSERT_EQ(enumerated.size(), 2u);
    std::string newOne = BaseNameOf(enumerated[0].name);
    std::string existing = BaseNameOf(enumerated[1].name);
    test::WriteBytes(JoinPath(robots, existing + ".txt"), RobotFileBytes(existing, "Wait(99)"));
    host.desktop.dialogs.QueueFolder(outside);
    host.desktop.dialogs.QueueAnswer(id::kCancel);

    EXPECT_TRUE(ImportRobots(WindowId{}, robots, host.platform));

    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0].text,
              "Tavrix robot \"" + existing + "\" already exists. Do you wish to overwrite existing robot?");
    EXPECT_EQ(test::ReadBytes(JoinPath(robots, newOne + ".txt")),
              test::ReadBytes(JoinPath(outside, newOne + ".robo")));
    EXPECT_EQ(test::ReadBytes(JoinPath(robots, existing + ".txt")), RobotFileBytes(existing, "Wait(99)"));
    EXPECT_EQ(SortedNames(ListRobots(robots, host.platform)), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(RobotLibraryTest, ImportedRobotTakesItsFileName) {
    test::WriteBytes(JoinPath(outside, "Renamed.robo"), RobotFileBytes("Original", "Wait(1)"));
    test::MakeFolder(JoinPath(outside, "dir.robo"));
    host.desktop.dialogs.QueueFolder(outside);
    EXPECT_TRUE(ImportRobots(WindowId{}, robots, host.platform));
    std::vector<CRobot> listed = ListRobots(robots, host.platform);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Name, "Renamed");
    EXPECT_TRUE(Questions().empty());
}

TEST_F(RobotLibraryTest, ImportAnsweredNoImportsNothing) {
    AddRobot(outside, "A.robo", "Wait(1)");
    AddRobot(robots, "A.txt", "Wait(2)");
    host.desktop.dialogs.QueueFolder(outside);
    host.desktop.dialogs.QueueAnswer(id::kNo);
    EXPECT_FALSE(ImportRobots(WindowId{}, robots, host.platform));
    EXPECT_EQ(ListRobots(robots, host.platform)[0].ScriptLines, std::vector<std::string>{"Wait(2)"});
}

TEST_F(RobotLibraryTest, ImportIntoAFreshInstallationCreatesTheRobotFolder) {
    AddRobot(outside, "A.robo", "Wait(1)");
    std::string fresh = root.Join("fresh\\script");
    host.desktop.dialogs.QueueFolder(outside);
    EXPECT_TRUE(ImportRobots(WindowId{}, fresh, host.platform));
    EXPECT_EQ(ListRobots(fresh, host.platform).size(), 1u);
}

}  // namespace
}  // namespace tavrix
