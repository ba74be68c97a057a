// The dialog built-ins over the simulated desktop: what each asks of the dialogs, and how the answer comes
// back as the result and ERROR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine_harness.h"

namespace tavrix {
namespace {

// Runs `line` as `$r = line` followed by `$e = @error`.
struct LineRun {
    test::EngineHarness h;
    explicit LineRun(const std::string& line, const std::vector<int>& answers = {}) {
        for (int answer : answers) h.test.desktop.dialogs.QueueAnswer(answer);
        EXPECT_TRUE(h.Run({"$r = " + line, "$e = @error"}));
    }
    std::string r() { return h.Global("r"); }
    std::string e() { return h.Global("e"); }
    SimDialogs& dialogs() { return h.test.desktop.dialogs; }
};

struct BoxCase {
    const char* name;
    std::string line;
    std::vector<int> answers;
    std::string result;
    unsigned flags;
    int timeoutMs;
};

class MsgBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(MsgBoxTest, ShowsOneBoxAndAnswersItsButton) {
    const BoxCase& c = GetParam();
    LineRun run(c.line, c.answers);
    ASSERT_EQ(run.h.Boxes().size(), 1u) << run.h.OnlyBoxText();
    const ShownBox& box = run.h.Boxes()[0];
    EXPECT_EQ(box.caption, "Title");
    EXPECT_EQ(box.text, "Line one\r\nLine two");
    EXPECT_EQ(box.flags, c.flags);
    EXPECT_EQ(box.timeoutMs, c.timeoutMs);
    EXPECT_EQ(run.r(), c.result);
    EXPECT_EQ(run.e(), "0");
}

INSTANTIATE_TEST_SUITE_P(Flags, MsgBoxTest,
                         testing::Values(BoxCase{"PressedButton",
                                                 "MSGBOX(4, 'Title', 'Line one' & @CRLF & 'Line two')",
                                                 {id::kNo},
                                                 "7",
                                                 0x10004,
                                                 -1},
                                         BoxCase{"DefaultButtonOfTheFlags",
                                                 "MSGBOX(0x123, 'Title', 'Line one' & @CRLF & 'Line two')",
                                                 {},
                                                 "7",
                                                 0x10123,
                                                 -1},
                                         BoxCase{"TimedOut",
                                                 "MSGBOX(0, 'Title', 'Line one' & @CRLF & 'Line two', 2)",
                                                 {id::kTimedOut},
                                                 "-1",
                                                 0x10000,
                                                 2000},
                                         BoxCase{"AnsweredBeforeTheTimeout",
                                                 "MSGBOX(1, 'Title', 'Line one' & @CRLF & 'Line two', 0.25)",
                                                 {id::kCancel},
                                                 "2",
                                                 0x10001,
                                                 250},
                                         BoxCase{"NegativeTimeoutNeverPasses",
                                                 "MSGBOX(0, 'Title', 'Line one' & @CRLF & 'Line two', -1)",
                                                 {},
                                                 "1",
                                                 0x10000,
                                                 -1}),
                         [](const testing::TestParamInfo<BoxCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FileDialogTest, RequestCarriesTheArgumentsAndTheOptionBits) {
    LineRun run("FILEOPENDIALOG('Pick', 'C:\\data', 'Text files (*.txt;*.log)', 4 + 1, 'a.txt')");
    ASSERT_EQ(run.dialogs().FileRequests().size(), 1u);
    const FileDialogRequest& request = run.dialogs().FileRequests()[0];
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.title, "Pick");
    EXPECT_EQ(request.initialFolder, "C:\\data");
    EXPECT_EQ(request.filterDescription, "Text files (*.txt;*.log)");
    EXPECT_EQ(request.filterPatterns, "*.txt;*.log");
    EXPECT_EQ(request.defaultName, "a.txt");
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_FALSE(request.pathMustExist);
    EXPECT_TRUE(request.multiSelect);
    EXPECT_FALSE(request.createPrompt);
    EXPECT_FALSE(request.overwritePrompt);

    LineRun save("FILESAVEDIALOG('Save', '', 'All (*.*)', 32)");
    const FileDialogRequest& saved = save.dialogs().FileRequests().at(0);
    EXPECT_TRUE(saved.save);
    EXPECT_FALSE(saved.fileMustExist || saved.multiSelect || saved.overwritePrompt);  // 32 is out of range
    EXPECT_EQ(saved.defaultName, "");
    EXPECT_EQ(saved.filterPatterns, "*.*");
}

TEST(FileDialogTest, ChosenFilesJoinWithBarsAndCancelSetsError) {
    struct Case {
        std::vector<std::string> chosen;
        std::string result;
        std::string error;
    };
    for (const Case& c :
         {Case{{"C:\\dir\\one.txt"}, "C:\\dir\\one.txt", "0"},
          Case{{"C:\\dir", "a.txt", "b.txt"}, "C:\\dir|a.txt|b.txt", "0"}, Case{{}, "", "1"}}) {
        SCOPED_TRACE(c.result);
        test::EngineHarness h;
        h.test.desktop.dialogs.QueueFiles(c.chosen);
        ASSERT_TRUE(h.Run({"$r = FILEOPENDIALOG('t', '', 'x (*.txt)', 4)", "$e = @error"}));
        EXPECT_EQ(h.Global("r"), c.result);
        EXPECT_EQ(h.Global("e"), c.error);
    }
}

TEST(FileDialogTest, FilterWithoutItsPatternsStopsTheScript) {
    for (const char* filter : {"Text files", "Text files *.txt)", "Text files (*.txt"}) {
        SCOPED_TRACE(filter);
        LineRun run(std::string("FILESAVEDIALOG('t', '', '") + filter + "')");
        EXPECT_NE(run.h.OnlyBoxText().find("Invalid file filter given."), std::string::npos);
        EXPECT_EQ(run.h.Global("e"), "<undeclared>");
        EXPECT_TRUE(run.dialogs().FileRequests().empty());
    }
}

TEST(FolderDialogTest, FlagsChooseTheBrowserStyle) {
    struct Case {
        int flags;
        bool newStyle, newFolderButton, editBox;
    };
    for (Case c : {Case{0, false, false, false}, Case{1, true, true, false}, Case{2, true, false, false},
                   Case{4, false, false, true}, Case{7, true, true, true}}) {
        SCOPED_TRACE(c.flags);
        test::EngineHarness h;
        h.test.desktop.dialogs.QueueFolder("C:\\chosen");
        ASSERT_TRUE(h.Run({"$r = FILESELECTFOLDER('Where?', 'C:\\', " + std::to_string(c.flags) + ")"}));
        EXPECT_EQ(h.Global("r"), "C:\\chosen");
        const FolderDialogRequest& request = h.test.desktop.dialogs.FolderRequests().at(0);
        EXPECT_EQ(request.title, "Where?");
        EXPECT_EQ(request.root, "C:\\");
        EXPECT_EQ(request.newDialogStyle, c.newStyle);
        EXPECT_EQ(request.newFolderButton, c.newFolderButton);
        EXPECT_EQ(request.editBox, c.editBox);
    }
    LineRun cancelled("FILESELECTFOLDER('Where?', '')");
    EXPECT_EQ(cancelled.r(), "");
    EXPECT_EQ(cancelled.e(), "1");
}

TEST(WrongArgumentCountTest, EveryDialogBuiltinChecksItsCount) {
    for (const char* line :
         {"MSGBOX(0, 'a')", "MSGBOX(0, 'a', 'b', 1, 2)", "FILEOPENDIALOG('a', 'b')",
          "FILESAVEDIALOG(1, 2, 3, 4, 5, 6)", "FILESELECTFOLDER('a')", "SPLASHTEXTON('a')",
          "SPLASHIMAGEON(1, 2, 3, 4, 5, 6, 7, 8)", "SPLASHOFF(1)", "PROGRESSON('a')", "PROGRESSSET()",
          "PROGRESSOFF(1)", "TRAYTIP('a', 'b')", "SOUNDPLAY()", "SOUNDSETWAVEVOLUME(1, 2)", "CLIPGET(1)",
          "CLIPPUT()", "URLDOWNLOADTOFILE('a')"}) {
        SCOPED_TRACE(line);
        LineRun run(line);
        EXPECT_NE(run.h.OnlyBoxText().find("Incorrect number of parameters in function call."),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace tavrix
