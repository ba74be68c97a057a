// Record Robot without the robot editor, over the simulated desktop and a real robot folder: the main
// window's button and record hotkeys open the record dialog, a recording becomes a new robot file as the
// editor would save it, listed checked, and it runs.
#include <gtest/gtest.h>

#include "base/app_title.h"
#include "playback/hotkey_registry.h"
#include "script/builtins/builtin_families.h"
#include "support/test_platform.h"
#include "ui/main_window_model.h"
#include "ui/recording_editors.h"

namespace tavrix {
namespace {

constexpr unsigned kCtrlAlt = hotkey_mod::kCtrl | hotkey_mod::kAlt;

// The main window, keeping only what these cases look at: rows, check boxes, minimising and timers.
class ListView : public MainWindowView {
  public:
    WindowId Handle() override { return WindowId{3}; }
    void DeleteAllRows() override { names.clear(), checked.clear(); }
    void AppendRow(const RobotRowTexts& texts) override {
        names.push_back(texts.name), checked.push_back(false);
    }
    void SetRowTexts(int row, const RobotRowTexts& texts) override { names.at(Index(row)) = texts.name; }
    void DeleteRow(int row) override {
        names.erase(names.begin() + row);
        checked.erase(checked.begin() + row);
    }
    void SetRowChecked(int row, bool on) override { checked.at(Index(row)) = on; }
    void SetRowHotkeyNote(int, const std::string&) override {}
    void SetStatusText(const std::string&) override {}
    int SelectedRow() override { return selected; }
    bool IsVisible() override { return true; }
    bool IsMinimized() override { return minimized; }
    void ShowAndActivate() override { minimized = false; }
    void Hide() override {}
    void Minimize() override { minimized = true, events.push_back("minimize"); }
    void Restore() override { minimized = false, events.push_back("restore"); }
    void StartTimer(int id, unsigned) override { timers.push_back(id); }
    void StopTimer(int) override {}
    void RemoveTrayIcon() override {}
    void OpenAboutBox() override {}
    void PostQuit(int) override {}
    bool ShowHelpFile(const std::string&) override { return false; }
    bool OpenAddress(const std::string&) override { return false; }

    std::vector<std::string> names;
    std::vector<bool> checked;
    std::vector<std::string> events;
    std::vector<int> timers;
    int selected = -1;
    bool minimized = false;

  private:
    static std::size_t Index(int row) { return static_cast<std::size_t>(row); }
};

// The record dialog: each opening hands back the next prepared outcome; `during` acts while it is open.
class FakeRecordDialogs : public RecordDialogs {
  public:
    std::optional<Recording> Record(bool hidden) override {
        openings.push_back(hidden);
        if (during) during();
        return outcome;
    }
    void StopHidden() override { ++stops; }
    void ServeUntil(const std::function<bool()>& done) override {
        if (serve) serve();
        servedToTheEnd = done();
    }

    std::optional<Recording> outcome;
    std::function<void()> during;
    std::function<void()> serve;
    std::vector<bool> openings;
    int stops = 0;
    bool servedToTheEnd = false;
};

RecWinInfo Notepad() {
    RecWinInfo window;
    window.WinIndex = 1;
    window.WinTitle = "Untitled - Notepad";
    window.WinPath = "C:\\windows\\system32\\notepad.exe";
    window.WinRect = Rect{10, 20, 610, 420};
    return window;
}

class RecordingEditorsTest : public testing::Test {
  protected:
    RecordingEditorsTest() { test::MakeFolder(robotFolder); }
    void Init() {
        editors.SetMainWindow(nullptr);
        model = std::make_unique<CMainWindowModel>(test.platform, runner, view, editors, program.path(),
                                                   robotFolder, MainWindowStart{});
        editors.SetMainWindow(model.get());
        model->OnInit();
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const ShownBox& box : test.desktop.dialogs.Shown()) texts.push_back(box.text);
        return texts;
    }
    std::string FileOf(const std::string& name) { return test::ReadBytes(RobotFilePath(robotFolder, name)); }
    bool Registered(const std::string& text) {
        return test.desktop.hotkeys.IsRegistered(model->hotkeys().HotkeyId(text));
    }
    void Press(unsigned modifiers, std::uint8_t vk) {
        test.desktop.hotkeys.Press(modifiers, vk);
        test.desktop.messages.PumpPending();
    }

    test::TestPlatform test;
    test::TempFolder program;
    std::string robotFolder = program.Join("script");
    CMarquel_ScriptFile script{test.platform};
    CMarquel_Script engine{test.platform, script, ProgramBuiltins()};
    CRobotRunner runner{test.platform, engine, script, robotFolder};
    ListView view;
    FakeRecordDialogs dialogs;
    RecordingEditors editors{test.platform, view, dialogs, robotFolder};
    std::unique_ptr<CMainWindowModel> model;
};

TEST_F(RecordingEditorsTest, RecordButtonSavesTheRecordingAsACheckedRobotThatRuns) {
    dialogs.outcome = Recording{{"Mouse move to 140, 75", "Wait 300 milliseconds",
                                 "Mouse Left Down At Win [0]", "Mouse Left Up", "Key Down A", "Key Up A"},
                                {Notepad()}};
    dialogs.during = [&] {
        EXPECT_TRUE(view.minimized);
        EXPECT_TRUE(model->editorOpen());
    };
    Init();
    model->Record();
    EXPECT_EQ(dialogs.openings, std::vector<bool>{false});
    EXPECT_EQ(view.events, (std::vector<std::string>{"minimize", "restore"}));
    EXPECT_FALSE(model->editorOpen());
    ASSERT_EQ(view.names, std::vector<std::string>{"Recorded robot"});
    EXPECT_TRUE(view.checked[0]);
    EXPECT_TRUE(Registered("<F11>"));
    EXPECT_TRUE(Boxes().empty());

    // Exactly what the editor writes: the actions between their comments, the window kept, RecWin on.
    CRobot stored;
    ASSERT_TRUE(stored.Load(RobotFilePath(robotFolder, "Recorded robot"), test.platform));
    EXPECT_EQ(stored.ScriptLines,
              (std::vector<std::string>{"Comment: ==== Start recorded actions ====", "MouseMove(140, 75)",
                                        "WAIT(300)", "MouseDown(\"left\")-> At Win [0]", "MouseUp(\"left\")",
                                        "KeyDown(\"\",\"\",\"\",\"A\", 1)", "KeyUp(\"\",\"\",\"\",\"A\", 1)",
                                        "Comment: ==== End of recorded actions ===="}));
    EXPECT_EQ(stored.WinInfos, std::vector<RecWinInfo>{Notepad()});
    EXPECT_EQ(stored.UseRecWin, 1);
    EXPECT_EQ(stored.Enable, 1);
    EXPECT_EQ(stored.RepeatTimes, 1);
    EXPECT_EQ(stored.StartKey, "None");
    EXPECT_EQ(stored.EndKey, "<F11>");
    EXPECT_EQ(model->robots().at(0), stored);

    // A recording without window records runs as it stands.
    dialogs.outcome =
        Recording{{"Mouse move to 33, 44", "Wait 120 milliseconds", "Mouse move to 140, 75"}, {}};
    model->Record();
    ASSERT_EQ(view.names, (std::vector<std::string>{"Recorded robot", "Recorded robot 2"}));
    view.selected = 1;
    model->Run();
    EXPECT_EQ(test.desktop.input.Cursor(), (Point{140, 75}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RecordingEditorsTest, NothingIsSavedForARecordingWithoutLinesOrClosedWithoutStop) {
    const std::vector<std::optional<Recording>> outcomes = {std::nullopt, Recording{}};
    for (const std::optional<Recording>& outcome : outcomes) {
        SCOPED_TRACE(outcome ? "empty recording" : "closed without stop");
        dialogs.outcome = outcome;
        Init();
        model->Record();
        EXPECT_TRUE(view.names.empty());
        EXPECT_TRUE(test::ReadBytes(RobotFilePath(robotFolder, "Recorded robot")).empty());
        EXPECT_FALSE(view.minimized);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(RecordingEditorsTest, NewNameTakesNoListedNameAndNoFileInAnyLetterCase) {
    struct Case {
        const char* what;
        std::vector<std::string> listed;
        std::vector<std::string> files;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"free", {"Other"}, {}, "Recorded robot"},
        {"listed in other letters", {"RECORDED ROBOT"}, {}, "Recorded robot 2"},
        {"a file not listed", {"Recorded robot"}, {"Recorded robot 2"}, "Recorded robot 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        for (const std::string& file : c.files) test::WriteBytes(RobotFilePath(folder.path(), file), "x");
        EXPECT_EQ(NameForRecording(c.listed, folder.path(), test.platform.files), c.expected);
    }
}

TEST_F(RecordingEditorsTest, EditAndAddStillSayTheyAreUnavailable) {
    Init();
    view.selected = -1;
    model->AdvancedInput();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kEditingNotAvailable});
    EXPECT_TRUE(dialogs.openings.empty());
    EXPECT_TRUE(view.events.empty());
}

TEST_F(RecordingEditorsTest, ARobotFolderThatCannotBeWrittenIsSaidAndListsNothing) {
    test::TempFolder other;
    const std::string blocked = other.Join("file");
    test::WriteBytes(blocked, "not a folder");
    RecordingEditors blockedEditors{test.platform, view, dialogs, blocked};
    dialogs.outcome = Recording{{"Key Down A", "Key Up A"}, {}};
    EXPECT_EQ(blockedEditors.SaveRecording(dialogs.outcome, {}), std::nullopt);
    EXPECT_EQ(Boxes(), std::vector<std::string>{kRecordingNotSaved + std::string("Recorded robot\".")});
    EXPECT_EQ(test::ReadBytes(blocked), "not a folder");
}

TEST_F(RecordingEditorsTest, RecordHotkeyRecordsHiddenUntilTheStopHotkey) {
    dialogs.outcome = Recording{{"Key Down B At Win [0]", "Key Up B"}, {Notepad()}};
    dialogs.serve = [&] {
        EXPECT_TRUE(model->editorOpen());
        model->OnTimer(kTimerHotkeyRecord);  // the record hotkey's timer, 30 ms after the press
    };
    dialogs.during = [&] {
        EXPECT_TRUE(view.minimized);
        Press(kCtrlAlt, 'S');
        Press(kCtrlAlt, 'S');  // once per recording
        EXPECT_EQ(dialogs.stops, static_cast<int>(dialogs.openings.size()));
    };
    Init();
    Press(kCtrlAlt, 'R');
    EXPECT_EQ(dialogs.openings, std::vector<bool>{true});
    EXPECT_TRUE(dialogs.servedToTheEnd);
    EXPECT_FALSE(model->editorOpen());
    EXPECT_FALSE(view.minimized);
    ASSERT_EQ(view.names, std::vector<std::string>{"Recorded robot"});
    EXPECT_TRUE(view.checked[0]);
    EXPECT_NE(FileOf("Recorded robot").find("KeyDown(\"\",\"\",\"\",\"B\", 1)-> At Win [0]"),
              std::string::npos);

    // Closed without stop: nothing new, and the next record hotkey works again.
    dialogs.outcome = std::nullopt;
    Press(kCtrlAlt, 'R');
    EXPECT_EQ(dialogs.openings, (std::vector<bool>{true, true}));
    EXPECT_EQ(view.names.size(), 1u);
    EXPECT_FALSE(model->editorOpen());
    EXPECT_TRUE(Registered("<F11>"));
}

}  // namespace
}  // namespace tavrix
