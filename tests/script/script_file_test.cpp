#include <climits>

#include <gtest/gtest.h>

#include "robot/robot.h"
#include "script/line_cache.h"
#include "script/script_file.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

class ScriptFileTest : public testing::Test {
  protected:
    // A robot file with the usual three header lines and the given script and window parts.
    std::string Write(const std::string& body) {
        std::string path = folder.Join("robot.txt");
        test::WriteBytes(path, "[General]\r\nName=r\r\nStartKey=None\r\nEndKey=None\r\n[Script]\r\n" + body);
        return path;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (int n = 1; n <= script.LineCount(); ++n) out.push_back(*script.LineText(n));
        return out;
    }

    test::TestPlatform test;
    test::TempFolder folder;
    CMarquel_ScriptFile script{test.platform};
};

TEST_F(ScriptFileTest, KeepsStatementsAndTheirNumbers) {
    std::string path = Write(
        "MOUSEMOVE(1, 2) -> At Win [2]\r\n"
        "Comment: dropped\r\n"
        "COMMENT: also dropped\r\n"
        " Comment: kept\r\n"
        "\r\n\r\n\r\n"
        "WAIT(100) => [remove on faster speed]\r\n"
        "DELAY(5)\r\n");
    ASSERT_TRUE(script.LoadRobotScript(path, 0));
    script.BuildLineIndex();
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"MOUSEMOVE(1, 2) ", " Comment: kept", "WAIT(100) ", "DELAY(5)"}));
    EXPECT_EQ(script.LineWindow(1), 2);
    EXPECT_EQ(script.LineSourceNumber(3), 8);
    EXPECT_EQ(script.LineSourceNumber(4), 9);
    EXPECT_EQ(script.LineText(0), nullptr);
    EXPECT_EQ(script.LineText(5), nullptr);
    EXPECT_EQ(script.LineSourceNumber(5), -1);
}

TEST_F(ScriptFileTest, FasterSpeedDropsMarkedLinesButCountsThem) {
    script.speed = 1;
    ASSERT_TRUE(script.LoadRobotScript(Write("WAIT(100) => [remove on faster speed]\nDELAY(5)\n"), 0));
    EXPECT_EQ(Lines(), std::vector<std::string>{"DELAY(5)"});
    EXPECT_EQ(script.LineSourceNumber(1), 2);
}

TEST_F(ScriptFileTest, AnEmptyMarkedLinePassesItsWindowOn) {
    ASSERT_TRUE(script.LoadRobotScript(Write("-> At Win [1]\nDELAY(5)\nX -> At Win [3\n"), 0));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"DELAY(5)", "X -> At Win [3"}));
    EXPECT_EQ(script.LineWindow(1), 1);
    EXPECT_EQ(script.LineWindow(2), std::nullopt);
}

TEST_F(ScriptFileTest, ReadsWindowRecordsAndDropsACutGroup) {
    ASSERT_TRUE(script.LoadRobotScript(Write("DELAY(5)\n[RecWinInfo]\n"
                                             "WinIndex=1\nWinTitle=Untitled - Notepad\nWinPath=C:\\n.exe\n"
                                             "WinRect=1,2,3,4\n"
                                             "WinIndex=2\nWinTitle=B\nWinPath=p\nWinRect=-5,6,7,8\n"
                                             "WinIndex=3\nWinTitle=C\n"),
                                       0));
    ASSERT_EQ(script.WindowCount(), 2);
    EXPECT_EQ(script.Window(0).WinTitle, "Untitled - Notepad");
    EXPECT_EQ(script.Window(0).WinPath, "C:\\n.exe");
    EXPECT_EQ(script.Window(1).WinRect, (Rect{-5, 6, 7, 8}));
    EXPECT_TRUE(test.desktop.dialogs.Shown().empty());
}

TEST_F(ScriptFileTest, MalformedWindowRecordsShowTheLoadMessage) {
    for (const char* part :
         {"[RecWinInfo]\nWinIndex=1\nWinTitle=A\nWinPath=p\nWinRect=1,2,3\n", "[RecWinInfo]\n"}) {
        SCOPED_TRACE(part);
        script.ClearScript();
        EXPECT_FALSE(script.LoadRobotScript(Write(std::string("DELAY(5)\n") + part), 0));
        EXPECT_EQ(Lines(), std::vector<std::string>{"DELAY(5)"});
    }
    ASSERT_EQ(test.desktop.dialogs.Shown().size(), 2u);
    EXPECT_EQ(test.desktop.dialogs.Shown()[0].text, "Failed to load record Window info");
    EXPECT_EQ(test.desktop.dialogs.Shown()[0].caption, "Tavrix");
}

TEST_F(ScriptFileTest, MissingFileOrScriptPartLoadsNothing) {
    EXPECT_FALSE(script.LoadRobotScript(folder.Join("absent.txt"), 0));
    test::WriteBytes(folder.Join("plain.txt"), "a\nb\nc\nd\n[script]\nDELAY(1)\n");
    EXPECT_FALSE(script.LoadRobotScript(folder.Join("plain.txt"), 0));
    EXPECT_EQ(script.LineCount(), 0);
}

// The robot record and the holder split a file into the same lines, even when a CR LF is cut short at the
// end of the file; only their section rules differ.
TEST_F(ScriptFileTest, ReadsTheSameLinesAsTheRobotRecord) {
    for (const char* end : {"", "\r", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        std::string path = folder.Join("Lines.txt");
        test::WriteBytes(path, std::string("[General]\r\nName=Lines\r\n\r\n\r\n\r\nEnable=0\r\n"
                                           "RepeatOption=0\r\nRepeatTimes=1\r\nOriginalSpeed=1\r\n"
                                           "UseSimilarWin=0\r\nUseRecWin=0\r\n[Script]\r\nA(1)\nB(2)") +
                                   end);
        CRobot robot;
        ASSERT_TRUE(robot.Load(path, test.platform));
        script.ClearScript();
        ASSERT_TRUE(script.LoadRobotScript(path, 0));
        EXPECT_EQ(robot.ScriptLines, (std::vector<std::string>{"A(1)", "B(2)"}));
        EXPECT_EQ(Lines(), robot.ScriptLines);
    }
}

TEST_F(ScriptFileTest, RegistersEachPathOnce) {
    int first = script.RegisterScriptFile(folder.Join("a.txt"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(script.RegisterScriptFile(folder.Join("b.txt")), 1);
    EXPECT_EQ(script.RegisterScriptFile(folder.Join("a.txt")), 0);
    for (int i = 2; i < kMaxScriptFiles; ++i) script.RegisterScriptFile(folder.Join(std::to_string(i)));
    EXPECT_EQ(script.RegisterScriptFile(folder.Join("one too many")), -1);
    ASSERT_NE(script.FilePath(0), nullptr);
    EXPECT_NE(script.FilePath(0)->find("a.txt"), std::string::npos);
    EXPECT_EQ(script.FilePath(64), nullptr);
}

// The run loop sees the end of the script where the line cache has no record: lines 1 to the last have one,
// nothing outside does, and the records are made again when the script changes.
TEST_F(ScriptFileTest, LineCacheHasARecordForEachLineAndNoneOutside) {
    LineCache cache(script);
    EXPECT_EQ(cache.Find(1), nullptr);
    script.AddLine(1, "$a = 1", 0);
    script.AddLine(2, "TAG $x", 0);
    for (int n : {INT_MIN, -1, 0, 3, INT_MAX}) EXPECT_EQ(cache.Find(n), nullptr) << n;
    ASSERT_NE(cache.Find(1), nullptr);
    ASSERT_NE(cache.Find(2), nullptr);
    EXPECT_EQ(cache.TagLines(), std::vector<int>{2});
    cache.Find(1)->partner = 7;
    script.AddLine(3, "$b = 2", 0);
    ASSERT_NE(cache.Find(3), nullptr);
    EXPECT_EQ(cache.Find(4), nullptr);
    EXPECT_EQ(cache.Find(1)->partner, 0);
}

}  // namespace
}  // namespace tavrix
