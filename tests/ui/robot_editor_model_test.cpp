// The robot editor's decisions over the simulated desktop and a real robot folder: the Save checks in their
// order, what Save writes, edit-mode renames that never lose the robot, the delete confirmation, repeat
// options and the hand-over of a recording.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "playback/hotkey_checks.h"
#include "support/test_platform.h"
#include "ui/robot_editor_model.h"

namespace tavrix {
namespace {

CRobot RobotWithKeys(const std::string& name, const std::string& start, const std::string& end) {
    CRobot robot;
    robot.Name = name;
    robot.StartKey = start;
    robot.EndKey = end;
    return robot;
}

// The editor opened by a main window that lists `others`.
class EditorFixture : public testing::Test {
  protected:
    void SetUp() override {
        others_ = {RobotWithKeys("ABC", "Ctrl + A", "<F11>"), RobotWithKeys("Two", "Ctrl + B", "Ctrl + E")};
    }

    std::unique_ptr<CRobotEditorModel> Open(RobotEditorMode mode, const CRobot& robot = {},
                                            std::vector<std::string> names = {"ABC", "Two"}) {
        const HotkeyCheckOwner owner{tp_.desktop.dialogs, WindowId{}};
        CRobotEditorModel::Services services{
            tp_.desktop.dialogs, tp_.files, folder_.path(), robotFolder(),
            [this, owner](const std::string& key) { return StartKeyIsFree(key, others_, -1, owner); },
            [this, owner](const std::string& key) { return EndKeyIsFree(key, others_, -1, owner); }};
        return std::make_unique<CRobotEditorModel>(mode, robot, std::move(names), services);
    }

    std::string robotFolder() const { return folder_.Join("robots"); }
    std::string RobotPath(const std::string& name) const { return RobotFilePath(robotFolder(), name); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ShownBox& box : tp_.desktop.dialogs.Shown()) texts.push_back(box.text);
        return texts;
    }
    CRobot Stored(const std::string& name) {
        CRobot robot;
        EXPECT_TRUE(robot.Load(RobotPath(name), tp_.platform));
        return robot;
    }

    test::TestPlatform tp_;
    test::TempFolder folder_;
    std::vector<CRobot> others_;
};

EditorFields Fields(const std::string& name, const std::string& start = "Ctrl + M",
                    const std::string& end = "<F11>") {
    EditorFields fields;
    fields.name = name;
    fields.startKey = start;
    fields.endKey = end;
    return fields;
}

struct SaveCheckCase {
    const char* name;
    EditorFields fields;
    std::string message;  // empty: saved
    EditorField focus;
};

class SaveCheckTest : public EditorFixture, public testing::WithParamInterface<SaveCheckCase> {};

TEST_P(SaveCheckTest, RefusesWithItsMessageOrSaves) {
    const SaveCheckCase& c = GetParam();
    auto editor = Open(RobotEditorMode::Add);
    const SaveResult result = editor->Save(c.fields);
    EXPECT_EQ(result.saved, c.message.empty());
    EXPECT_EQ(result.focus, c.focus);
    if (c.message.empty()) {
        EXPECT_TRUE(Messages().empty());
        EXPECT_TRUE(test::Exists(RobotPath(c.fields.name)));
    } else {
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_FALSE(test::Exists(RobotPath(c.fields.name)));
    }
}

const std::string kStartTaken = std::string(kStartKeyTakenMessage) + kHotkeyExamples;
const std::string kEndTaken = std::string(kEndKeyTakenMessage) + kHotkeyExamples;

INSTANTIATE_TEST_SUITE_P(
    Editor, SaveCheckTest,
    testing::Values(
        SaveCheckCase{"EmptyName", Fields(""), kNameEmpty, EditorField::Name},
        SaveCheckCase{"Slash", Fields("a/b"), kNameForbiddenCharacters, EditorField::Name},
        SaveCheckCase{"Bar", Fields("a|b"), kNameForbiddenCharacters, EditorField::Name},
        SaveCheckCase{"Console", Fields("con"), kNameReservedByWindows, EditorField::Name},
        SaveCheckCase{"PortWithExtension", Fields("COM7.log"), kNameReservedByWindows, EditorField::Name},
        SaveCheckCase{"PrinterPort", Fields("Lpt1"), kNameReservedByWindows, EditorField::Name},
        SaveCheckCase{"NulWithExtension", Fields("nul.robot"), kNameReservedByWindows, EditorField::Name},
        SaveCheckCase{"TrailingDot", Fields("robot."), kNameBadEnd, EditorField::Name},
        SaveCheckCase{"TrailingBlank", Fields("robot "), kNameBadEnd, EditorField::Name},
        SaveCheckCase{"ExistingName", Fields("ABC"), kNameExists, EditorField::Name},
        SaveCheckCase{"ExistingNameInOtherCase", Fields("abc"), kNameExists, EditorField::Name},
        SaveCheckCase{"StartNotSet", Fields("n", "None"), kHotkeyNotSetMessage, EditorField::StartKey},
        SaveCheckCase{"EndNotSet", Fields("n", "Ctrl + M", "None"), kHotkeyNotSetMessage, EditorField::EndKey},
        SaveCheckCase{"StartIsAnotherRobotsEnd", Fields("n", "Ctrl + E"), kStartTaken, EditorField::StartKey},
        SaveCheckCase{"StartIsAnotherRobotsStart", Fields("n", "ctrl + a"), kStartTaken,
                      EditorField::StartKey},
        SaveCheckCase{"EndIsAnotherRobotsStart", Fields("n", "Ctrl + M", "Ctrl + B"), kEndTaken,
                      EditorField::EndKey},
        SaveCheckCase{"StartSameAsEnd", Fields("n", "<F10>", "<f10>"), kSameStartAndEnd, EditorField::StartKey},
        // Robots may share an end hotkey; names may start with a blank; other device-like names are files.
        SaveCheckCase{"SharedEndKey", Fields("n"), "", EditorField::None},
        SaveCheckCase{"LeadingBlank", Fields(" abc"), "", EditorField::None},
        SaveCheckCase{"DeviceLikeName", Fields("CONSOLE"), "", EditorField::None},
        SaveCheckCase{"PortZero", Fields("COM0"), "", EditorField::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorFixture, StartAndEndBothF11PassTheirOwnChecksThenMeetTheSameKeyCheck) {
    others_ = {RobotWithKeys("ABC", "Ctrl + A", "Ctrl + E")};
    auto editor = Open(RobotEditorMode::Add);
    EXPECT_EQ(editor->Save(Fields("n", "<F11>", "<F11>")).focus, EditorField::StartKey);
    EXPECT_EQ(Messages(), std::vector<std::string>{kSameStartAndEnd});
}

TEST_F(EditorFixture, SaveWritesTheFieldsSettingsAndTheRowsThatHaveAScriptForm) {
    auto editor = Open(RobotEditorMode::Add);
    EXPECT_EQ(editor->Title(), std::string(kAddRobotTitle));
    EXPECT_TRUE(editor->SimilarWindowsEnabledAtOpen());
    EXPECT_EQ(editor->RepeatSummaryText(), "Run 1 times");
    editor->InsertAction("Wait 2 minutes");
    editor->InsertAction("a row with no script form");
    editor->InsertAction("Mouse Left Down, 3 times");
    editor->SetRepeat(1, "7");
    EditorFields fields = Fields("Made");
    fields.description = "made in the editor";
    fields.speedIndex = 1;
    fields.useSimilarWindows = true;
    ASSERT_TRUE(editor->Save(fields).saved);

    const CRobot stored = Stored("Made");
    EXPECT_EQ(stored, editor->robot());
    EXPECT_EQ(stored.ScriptLines, (std::vector<std::string>{"WAITLONG(120000)", R"(MouseDown("left"))"}));
    EXPECT_EQ(stored.StartKey, "Ctrl + M");
    EXPECT_EQ(stored.EndKey, "<F11>");
    EXPECT_EQ(stored.Description, "made in the editor");
    EXPECT_EQ(stored.RepeatOption, 1);
    EXPECT_EQ(stored.Speed, kSpeedFaster);
    EXPECT_EQ(stored.Enable, 1);
    EXPECT_EQ(stored.UseSimilarWin, 1);
    EXPECT_EQ(stored.UseRecWin, 0);
}

TEST_F(EditorFixture, RepeatOptionsSummaryAndCount) {
    auto editor = Open(RobotEditorMode::Add);
    struct Case {
        int option;
        const char* count;
        const char* summary;
        int times;
    };
    // The count stays within its spin control's range: an empty field never makes a robot that runs 0 times.
    const Case cases[] = {{0, "12", "Run 12 times", 12},
                          {1, "5", "Run until pressing end key", 5},
                          {0, "", "Run 1 times", 1},
                          {0, "0", "Run 1 times", 1},
                          {0, "5000000", "Run 999999 times", 999999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        editor->SetRepeat(c.option, c.count);
        EXPECT_EQ(editor->RepeatSummaryText(), c.summary);
        EXPECT_EQ(editor->repeatOption(), c.option);
        EXPECT_EQ(editor->repeatTimes(), c.times);
    }
}

class EditModeTest : public EditorFixture {
  protected:
    CRobot Existing(const std::string& name) {
        CRobot robot = RobotWithKeys(name, "Ctrl + Q", "<F11>");
        robot.Description = "old";
        robot.RepeatOption = 0;
        robot.RepeatTimes = 4;
        robot.Speed = 2;
        robot.UseRecWin = 0;
        robot.UseSimilarWin = 1;
        robot.ScriptLines = {"WAIT(500)", "$x = 1", R"(MouseClick("left", 1))"};
        test::MakeFolder(robotFolder());
        EXPECT_TRUE(robot.Save(robotFolder(), tp_.files));
        return robot;
    }
};

TEST_F(EditModeTest, OpensWithTheRobotsFieldsAndRows) {
    auto editor = Open(RobotEditorMode::Edit, Existing("Mine"));
    const EditorFields& fields = editor->InitialFields();
    EXPECT_EQ(editor->Title(), std::string(kEditRobotTitle));
    EXPECT_EQ(fields.name, "Mine");
    EXPECT_EQ(fields.startKey, "Ctrl + Q");
    EXPECT_EQ(fields.description, "old");
    EXPECT_EQ(fields.speedIndex, -1);  // a speed the list does not offer selects nothing
    EXPECT_TRUE(fields.useSimilarWindows);
    EXPECT_FALSE(editor->SimilarWindowsEnabledAtOpen());
    EXPECT_EQ(editor->RepeatSummaryText(), "Run 4 times");
    EXPECT_EQ(editor->actions().rows(),
              (std::vector<std::string>{"Wait 500 milliseconds", "", "Mouse Left Click"}));
}

TEST_F(EditModeTest, KeepingTheNameRewritesTheSameFile) {
    auto editor = Open(RobotEditorMode::Edit, Existing("Mine"));
    EditorFields fields = editor->InitialFields();
    fields.description = "new";
    ASSERT_TRUE(editor->Save(fields).saved);
    EXPECT_EQ(Stored("Mine").Description, "new");
    // The line outside the editor's vocabulary is left out; speed 2 saves as the original speed.
    EXPECT_EQ(Stored("Mine").ScriptLines, (std::vector<std::string>{"WAIT(500)", R"(MouseClick("left", 1))"}));
    EXPECT_EQ(Stored("Mine").Speed, kSpeedOriginal);
}

TEST_F(EditModeTest, RenamingWritesTheNewFileAndRemovesTheOld) {
    auto editor = Open(RobotEditorMode::Edit, Existing("Mine"));
    EditorFields fields = editor->InitialFields();
    fields.name = "Renamed";
    ASSERT_TRUE(editor->Save(fields).saved);
    EXPECT_TRUE(test::Exists(RobotPath("Renamed")));
    EXPECT_FALSE(test::Exists(RobotPath("Mine")));
}

TEST_F(EditModeTest, ChangingOnlyTheLetterCaseKeepsExactlyOneFile) {
    auto editor = Open(RobotEditorMode::Edit, Existing("mine"), {"ABC"});
    EditorFields fields = editor->InitialFields();
    fields.name = "MINE";
    fields.description = "cased";
    ASSERT_TRUE(editor->Save(fields).saved);
    EXPECT_EQ(Stored("MINE").Description, "cased");
    const auto entries = tp_.files.List(robotFolder(), "*.txt");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "MINE.txt");
}

TEST_F(EditModeTest, TheNameOfAnotherRobotIsRefused) {
    auto editor = Open(RobotEditorMode::Edit, Existing("Mine"));
    EditorFields fields = editor->InitialFields();
    fields.name = "Two";
    EXPECT_EQ(editor->Save(fields).focus, EditorField::Name);
    EXPECT_EQ(Messages(), std::vector<std::string>{kNameExists});
    EXPECT_TRUE(test::Exists(RobotPath("Mine")));
}

TEST_F(EditModeTest, AFailedWriteKeepsTheOldRobotAndSaysSo) {
    const CRobot old = Existing("Mine");
    // A folder where the new file must go makes the write fail as a full disk would.
    test::MakeFolder(RobotPath("Blocked"));
    auto editor = Open(RobotEditorMode::Edit, old);
    EditorFields fields = editor->InitialFields();
    fields.name = "Blocked";
    const SaveResult result = editor->Save(fields);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(Stored("Mine"), old);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], kSaveFailed + RobotPath("Blocked") + kSaveFailedEnd);
    // The dialog stays open with its rows, and a later Save under a free name succeeds.
    EXPECT_EQ(editor->actions().size(), 3);
    fields.name = "Free";
    EXPECT_TRUE(editor->Save(fields).saved);
    EXPECT_FALSE(test::Exists(RobotPath("Mine")));
}

TEST_F(EditorFixture, SaveMakesTheRobotFolder) {
    auto editor = Open(RobotEditorMode::Add);
    ASSERT_FALSE(test::Exists(robotFolder()));
    EXPECT_TRUE(editor->Save(Fields("First")).saved);
    EXPECT_TRUE(test::Exists(RobotPath("First")));
}

// The check box question answered from a script.
class ScriptedQuestion : public CheckQuestion {
  public:
    explicit ScriptedQuestion(CheckAnswer answer) : answer_(answer) {}
    CheckAnswer Ask(const std::string& message) override {
        asked.push_back(message);
        return answer_;
    }
    std::vector<std::string> asked;

  private:
    CheckAnswer answer_;
};

struct DeleteCase {
    const char* name;
    const char* settings;  // nullptr: no "dcm.ini"
    CheckAnswer answer;
    bool asks;
    bool deletes;
    const char* settingsAfter;  // nullptr: no "dcm.ini"
};

class DeleteConfirmationTest : public EditorFixture, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteConfirmationTest, AsksUnlessToldNotTo) {
    const DeleteCase& c = GetParam();
    const std::string settings = folder_.Join("dcm.ini");
    if (c.settings) test::WriteBytes(settings, c.settings);
    auto editor = Open(RobotEditorMode::Add);
    editor->InsertActions({"a", "b", "c"});
    editor->actions().SetSelection({1});
    ScriptedQuestion question(c.answer);
    editor->DeleteSelected(question);
    EXPECT_EQ(question.asked.size(), c.asks ? 1u : 0u);
    if (c.asks) {
        EXPECT_EQ(question.asked[0], kDeleteActionsQuestion);
    }
    EXPECT_EQ(editor->actions().size(), c.deletes ? 2 : 3);
    if (c.settingsAfter) {
        EXPECT_EQ(test::ReadBytes(settings), c.settingsAfter);
    } else {
        EXPECT_FALSE(test::Exists(settings));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editor, DeleteConfirmationTest,
    testing::Values(DeleteCase{"NoFileYes", nullptr, {true, false}, true, true, nullptr},
                    DeleteCase{"NoFileNo", nullptr, {false, false}, true, false, nullptr},
                    DeleteCase{"YesNotAgain", nullptr, {true, true}, true, true, "showcofm=0\r\n"},
                    DeleteCase{"NoNotAgainWritesNothing", nullptr, {false, true}, true, false, nullptr},
                    DeleteCase{"ToldNotTo", "showcofm=0\r\n", {false, false}, false, true, "showcofm=0\r\n"},
                    DeleteCase{"ToldNotToWithoutLineEnd", "showcofm=0", {false, false}, false, true,
                               "showcofm=0"},
                    DeleteCase{"OnlyExactlyZero", "showcofm=00\n", {true, false}, true, true, "showcofm=00\n"},
                    DeleteCase{"TheFirstLineDecides", "showcofm=1\nshowcofm=0\n", {true, false}, true, true,
                               "showcofm=1\nshowcofm=0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorFixture, ListCommandsWithoutASelectionSaySo) {
    auto editor = Open(RobotEditorMode::Add);
    editor->InsertActions({"a", "b"});
    ScriptedQuestion question({true, false});
    editor->MoveUp();
    editor->MoveDown();
    editor->DeleteSelected(question);
    EXPECT_EQ(Messages(), (std::vector<std::string>{kNoItemToMove, kNoItemToMove, kNoItemToDelete}));
    EXPECT_TRUE(question.asked.empty());
}

TEST_F(EditorFixture, ARecordingReplacesEveryActionAndWindowBetweenTheTwoComments) {
    CRobot robot = RobotWithKeys("Mine", "Ctrl + Q", "<F11>");
    robot.ScriptLines = {"WAIT(500)"};
    robot.WinInfos.resize(2);
    auto editor = Open(RobotEditorMode::Edit, robot);
    RecWinInfo notepad;
    notepad.WinIndex = 1;
    notepad.WinTitle = "Untitled - Notepad";
    editor->actions().SetSelection({0});
    editor->TakeRecording({"Key Down A", "", "Key Up A"}, {notepad});
    EXPECT_EQ(editor->robot().UseRecWin, 1);
    EXPECT_EQ(editor->actions().rows(),
              (std::vector<std::string>{"Comment: ==== Start recorded actions ====", "Key Down A", "Key Up A",
                                        "Comment: ==== End of recorded actions ===="}));
    EditorFields fields = editor->InitialFields();
    fields.useRecordedWindows = true;
    ASSERT_TRUE(editor->Save(fields).saved);
    EXPECT_EQ(Stored("Mine").WinInfos.size(), 1u);
    EXPECT_EQ(Stored("Mine").WinInfos[0].WinTitle, "Untitled - Notepad");
    EXPECT_EQ(Stored("Mine").UseRecWin, 1);

    // An empty recording still empties the list.
    editor->TakeRecording({}, {});
    EXPECT_EQ(editor->actions().size(), 0);
}

}  // namespace
}  // namespace tavrix
