// The main window's decisions over the simulated desktop and a real robot folder: the list load, check boxes,
// commands, hotkeys, run requests, timers, the tray and quitting.
#include <gtest/gtest.h>

#include <set>

#include "platform/path.h"
#include "platform/sim/sim_scheduler.h"
#include "playback/hotkey_checks.h"
#include "playback/robot_lookup.h"
#include "robot/robot_library.h"
#include "script/builtins/builtin_families.h"
#include "support/test_platform.h"
#include "app/shell/tips_of_the_day.h"
#include "app/shell/update_check.h"
#include "ui/main_window_model.h"
#include "ui/options_model.h"

namespace tavrix {
namespace {

constexpr unsigned kCtrl = hotkey_mod::kCtrl;
constexpr unsigned kCtrlAlt = hotkey_mod::kCtrl | hotkey_mod::kAlt;
constexpr unsigned kSelected = 0x2;  // the list's selected-state bit
constexpr FileStamp kOldStamp{2001, 2, 3, 4, 5, 6};

// The robot list as the Win32 list control behaves: every check box change is reported to the window,
// whoever made it.
class FakeView : public MainWindowView {
  public:
    struct Row {
        RobotRowTexts texts;
        bool checked = false;
        std::string note;
    };

    static unsigned State(bool checked) { return (checked ? 2u : 1u) << 12; }
    // The user's click on a row's check box.
    void Click(int row) { SetRowChecked(row, !rows[static_cast<std::size_t>(row)].checked); }
    int RowOf(const std::string& name) const {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].texts.name == name) return static_cast<int>(i);
        }
        return -1;
    }
    void Select(const std::string& name) { selected = RowOf(name); }

    WindowId Handle() override { return WindowId{7}; }
    void DeleteAllRows() override { rows.clear(); }
    void AppendRow(const RobotRowTexts& texts) override { rows.push_back(Row{texts, false, {}}); }
    void SetRowTexts(int row, const RobotRowTexts& texts) override { At(row).texts = texts; }
    void DeleteRow(int row) override { rows.erase(rows.begin() + row); }
    void SetRowChecked(int row, bool checked) override {
        const bool old = At(row).checked;
        At(row).checked = checked;
        if (model && old != checked) model->OnItemChanged(row, State(old), State(checked));
    }
    void SetRowHotkeyNote(int row, const std::string& note) override { At(row).note = note; }
    void SetStatusText(const std::string& text) override { status = text; }
    int SelectedRow() override { return selected; }
    bool IsVisible() override { return visible; }
    bool IsMinimized() override { return minimized; }
    void ShowAndActivate() override { Event("show"), visible = true, minimized = false; }
    void Hide() override { Event("hide"), visible = false; }
    void Minimize() override { Event("minimize"), minimized = true; }
    void Restore() override { Event("restore"), minimized = false; }
    void StartTimer(int id, unsigned periodMs) override {
        EXPECT_EQ(periodMs, 30u);
        timers.insert(id);
    }
    void StopTimer(int id) override { timers.erase(id); }
    void RemoveTrayIcon() override { Event("tray removed"); }
    void OpenAboutBox() override { Event("about"); }
    void PostQuit(int exitCode) override { quits.push_back(exitCode); }
    bool ShowHelpFile(const std::string& path) override {
        opened.push_back(path);
        return helpShows;
    }
    bool OpenAddress(const std::string& address) override {
        opened.push_back(address);
        return addressOpens;
    }
    void ShowTips(CTipsOfTheDay& tips) override {
        opened.push_back("tips: " + tips.Text());
        tips.Close(tickDoNotShow);
    }
    void OpenOptions() override { Event("options"); }
    void OpenSharePage(const std::string& robotPath) override { opened.push_back("share: " + robotPath); }

    CMainWindowModel* model = nullptr;
    std::vector<Row> rows;
    int selected = -1;
    bool visible = true;
    bool minimized = false;
    std::string status;
    std::set<int> timers;
    std::vector<int> quits;
    std::vector<std::string> events;
    std::vector<std::string> opened;
    bool helpShows = false;
    bool addressOpens = false;
    bool tickDoNotShow = false;

  private:
    Row& At(int row) { return rows.at(static_cast<std::size_t>(row)); }
    void Event(const char* what) { events.push_back(what); }
};

class FakeHotkeyEditor : public HotkeyEditor {
  public:
    explicit FakeHotkeyEditor(std::function<void()> modal) : modal_(std::move(modal)) {}
    void RunModal() override { modal_(); }
    void StartRecording() override { ++starts; }
    void StopRecording() override { ++stops; }
    void BringToFront() override { ++fronts; }
    int starts = 0;
    int stops = 0;
    int fronts = 0;

  private:
    std::function<void()> modal_;
};

class FakeEditors : public RobotEditors {
  public:
    bool Available() override { return true; }
    std::optional<CRobot> Open(EditorMode mode, const CRobot& robot,
                               const std::vector<std::string>& otherNames) override {
        modes.push_back(mode);
        return open(robot, otherNames);
    }
    std::unique_ptr<HotkeyEditor> MakeHotkeyEditor(const std::vector<std::string>&) override {
        auto editor = std::make_unique<FakeHotkeyEditor>(hotkeyModal);
        hotkeyEditors.push_back(editor.get());
        return editor;
    }

    std::function<std::optional<CRobot>(const CRobot&, const std::vector<std::string>&)> open;
    std::function<void()> hotkeyModal;
    std::vector<EditorMode> modes;
    std::vector<FakeHotkeyEditor*> hotkeyEditors;  // owned by the model
};

class MainWindowModelTest : public testing::Test {
  protected:
    MainWindowModelTest() { test::MakeFolder(robotFolder); }

    std::string WriteRobot(const std::string& name, const std::string& start, const std::string& end,
                           bool enabled, int repeatOption = 0, std::vector<std::string> lines = {}) {
        CRobot robot;
        robot.Name = name;
        robot.StartKey = start;
        robot.EndKey = end;
        robot.Description = "about " + name;
        robot.Enable = enabled ? 1 : 0;
        robot.RepeatOption = repeatOption;
        robot.RepeatTimes = 1;
        robot.ScriptLines = {"$ran = $ran & '" + name + ";'"};
        robot.ScriptLines.insert(robot.ScriptLines.end(), lines.begin(), lines.end());
        EXPECT_TRUE(robot.Save(robotFolder, test.platform.files));
        const std::string path = RobotFilePath(robotFolder, name);
        EXPECT_TRUE(test.platform.files.WriteTime(path, FileTimeKind::Modified, kOldStamp));
        return path;
    }
    void Init(MainWindowStart start = {}) {
        model = std::make_unique<CMainWindowModel>(test.platform, runner, view, *editors, program.path(),
                                                   robotFolder, start, addresses);
        view.model = model.get();
        model->OnInit();
    }
    std::string Global(const std::string& name) {
        ScriptValue* value = engine.variables.LookupVariable(name, VariableMode::Global);
        return value ? value->AsText() : "";
    }
    void Press(unsigned modifiers, std::uint8_t vk) {
        test.desktop.hotkeys.Press(modifiers, vk);
        test.desktop.messages.PumpPending();
    }
    bool Registered(const std::string& text) {
        return test.desktop.hotkeys.IsRegistered(model->hotkeys().HotkeyId(text));
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const ShownBox& box : test.desktop.dialogs.Shown()) {
            EXPECT_EQ(box.caption, "Tavrix");
            texts.push_back(box.text);
        }
        return texts;
    }
    // Calls `action` at the run's `n`th look at the message queue.
    void DuringRun(int n, std::function<void()> action) {
        engine.afterMessagesPumped = [this, n, action, count = 0]() mutable {
            if (runner.running() && ++count == n) action();
        };
    }
    bool Unchanged(const std::string& path, const std::string& bytes) {
        return test::ReadBytes(path) == bytes && test.platform.files.ReadTime(path, FileTimeKind::Modified) ==
                                                     std::optional<FileStamp>(kOldStamp);
    }

    test::TestPlatform test;
    test::TempFolder program;
    std::string robotFolder = program.Join("script");
    CMarquel_ScriptFile script{test.platform};
    CMarquel_Script engine{test.platform, script, ProgramBuiltins()};
    CRobotRunner runner{test.platform, engine, script, robotFolder};
    FakeView view;
    std::unique_ptr<RobotEditors> editors = std::make_unique<FakeEditors>();
    MakerAddresses addresses;
    std::unique_ptr<CMainWindowModel> model;
};

FakeEditors& Fake(std::unique_ptr<RobotEditors>& editors) {
    return static_cast<FakeEditors&>(*editors);
}

// --- The list ---

TEST_F(MainWindowModelTest, LoadingTheListWritesNoRobotFile) {
    const std::string on = WriteRobot("On", "Ctrl + K", "Ctrl + E", true);
    const std::string off = WriteRobot("Off", "Ctrl + J", "Ctrl + E", false);
    // A robot read only in part: its window section is malformed.
    const std::string broken = WriteRobot("Broken", "Ctrl + B", "Ctrl + Shift + B", true);
    test::WriteBytes(broken, test::ReadBytes(broken) +
                                 "[RecWinInfo]\r\nWinIndex=1\r\nWinTitle=t\r\nWinPath=p\r\nWinRect=1\r\n");
    test.platform.files.WriteTime(broken, FileTimeKind::Modified, kOldStamp);
    std::map<std::string, std::string> bytes;
    for (const std::string& path : {on, off, broken}) bytes[path] = test::ReadBytes(path);

    Init();
    for (const auto& [path, content] : bytes) EXPECT_TRUE(Unchanged(path, content)) << path;
    ASSERT_EQ(view.rows.size(), 3u);
    EXPECT_TRUE(view.rows[static_cast<std::size_t>(view.RowOf("On"))].checked);
    EXPECT_FALSE(view.rows[static_cast<std::size_t>(view.RowOf("Off"))].checked);
    EXPECT_TRUE(view.rows[static_cast<std::size_t>(view.RowOf("Broken"))].checked);
    EXPECT_EQ(view.rows[static_cast<std::size_t>(view.RowOf("On"))].texts,
              (RobotRowTexts{"On", "Ctrl + K", "Ctrl + E", "about On"}));
    for (const char* text : {"Ctrl + K", "Ctrl + E", "Ctrl + B", "^!r", "^!s"})
        EXPECT_TRUE(Registered(text)) << text;
    EXPECT_FALSE(Registered("Ctrl + J"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Failed to load robot"});
    EXPECT_EQ(view.timers, std::set<int>{kTimerStartup});
    // The rows are the folder's robot files in its order.
    const std::vector<std::string> files = RobotFileNames(robotFolder, test.platform.files);
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(view.rows[i].texts.name, BaseNameOf(files[i]));
}

TEST_F(MainWindowModelTest, CheckBoxWritesEnableOnlyWhenItChanges) {
    const std::string on = WriteRobot("On", "Ctrl + K", "Ctrl + E", true);
    const std::string off = WriteRobot("Off", "Ctrl + J", "Ctrl + E", false);
    Init();
    const int onRow = view.RowOf("On");
    const int offRow = view.RowOf("Off");

    // Selection and focus changes leave the check box as it is.
    model->OnItemChanged(offRow, FakeView::State(false), FakeView::State(false) | kSelected);
    model->OnItemChanged(offRow, 0, 0);
    EXPECT_TRUE(Unchanged(off, test::ReadBytes(off)));

    view.Click(offRow);
    EXPECT_NE(test::ReadBytes(off).find("Enable=1\r\n"), std::string::npos);
    EXPECT_TRUE(Registered("Ctrl + J"));

    view.Click(onRow);
    EXPECT_NE(test::ReadBytes(on).find("Enable=0\r\n"), std::string::npos);
    EXPECT_FALSE(Registered("Ctrl + K"));
    EXPECT_TRUE(Registered("Ctrl + E"));  // other robots may share it
    view.Click(onRow);
    EXPECT_NE(test::ReadBytes(on).find("Enable=1\r\n"), std::string::npos);
    EXPECT_TRUE(Registered("Ctrl + K"));

    // A file that already says what the box says is not written again.
    const std::string bytes = test::ReadBytes(on);
    test.platform.files.WriteTime(on, FileTimeKind::Modified, kOldStamp);
    model->OnItemChanged(onRow, FakeView::State(false), FakeView::State(true));
    EXPECT_TRUE(Unchanged(on, bytes));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowModelTest, CheckBoxOfARobotReadInPartLeavesItsFile) {
    const std::string broken = WriteRobot("Broken", "Ctrl + B", "Ctrl + Shift + B", false);
    test::WriteBytes(broken, test::ReadBytes(broken) +
                                 "[RecWinInfo]\r\nWinIndex=1\r\nWinTitle=t\r\nWinPath=p\r\nWinRect=1\r\n");
    const std::string bytes = test::ReadBytes(broken);
    Init();
    view.Click(0);
    EXPECT_EQ(test::ReadBytes(broken), bytes);
    ASSERT_EQ(Boxes().size(), 3u);  // one "Failed to load robot" at the load, one at the click, and ours
    EXPECT_EQ(Boxes().back(), "Could not read robot \"Broken\" whole, so its file was left as it is.");
    EXPECT_TRUE(Registered("Ctrl + B"));  // the check box still decides
}

// --- Runs ---

TEST_F(MainWindowModelTest, RunButtonRunsTheSelectedRobotCheckedOrNot) {
    Init();
    EXPECT_TRUE(view.rows.empty());
    model->Run();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoRobotToRun});

    WriteRobot("Off", "Ctrl + J", "Ctrl + E", false);
    model->ReloadRobotList();
    view.Select("Off");
    model->Run();
    EXPECT_EQ(Global("ran"), "Off;");
    EXPECT_EQ(runner.currentRobotPath(), RobotFilePath(robotFolder, "Off"));
}

TEST_F(MainWindowModelTest, NoRunStartsInsideARun) {
    WriteRobot("First", "Ctrl + K", "Ctrl + E", true);
    WriteRobot("Second", "Ctrl + J", "Ctrl + Shift + E", true);
    Init();
    view.Select("First");
    const std::int64_t second = FindRobotByName(robotFolder, "Second", test.platform).index;
    DuringRun(1, [&] {
        model->Run();
        model->OnRunRobotRequest(second);
        test.desktop.hotkeys.Press(kCtrl, 'K');
        test.desktop.hotkeys.Press(kCtrl, 'J');
    });
    model->Run();
    EXPECT_EQ(Global("ran"), "First;");
    EXPECT_FALSE(model->runInProgress());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowModelTest, StartHotkeyRunsAndEndHotkeyStops) {
    WriteRobot("Looping", "Ctrl + K", "Ctrl + E", true, 1);
    Init();
    DuringRun(20, [&] { test.desktop.hotkeys.Press(kCtrl, 'E'); });
    Press(kCtrl, 'K');
    EXPECT_GT(Global("ran").size(), std::string("Looping;").size());
    EXPECT_FALSE(model->runInProgress());
    EXPECT_EQ(runner.currentRobotPath(), RobotFilePath(robotFolder, "Looping"));
}

TEST_F(MainWindowModelTest, StartHotkeysDifferingInLetterCaseRunTheFirstRobot) {
    WriteRobot("Upper", "Ctrl + K", "Ctrl + E", true);
    WriteRobot("Lower", "Ctrl + k", "Ctrl + Shift + E", true);
    Init();
    Press(kCtrl, 'K');
    EXPECT_EQ(Global("ran"), model->robots()[0].Name + ";");
}

TEST_F(MainWindowModelTest, EndHotkeyOfAnUncheckedRobotStopsOnlyWithAnotherEnabledOwner) {
    struct Case {
        const char* name;
        bool otherOwner;
        bool stopRequested;
    };
    for (const Case& c : {Case{"alone", false, false}, Case{"shared", true, true}}) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        robotFolder = folder.path();
        engine.stopFlag = false;
        WriteRobot("Robot", "Ctrl + K", "Ctrl + E", true);
        WriteRobot("Other", "Ctrl + J", c.otherOwner ? "Ctrl + E" : "Ctrl + Shift + E", true);
        Init();
        view.Click(view.RowOf("Robot"));
        EXPECT_TRUE(Registered("Ctrl + E"));
        Press(kCtrl, 'E');
        EXPECT_EQ(engine.stopFlag, c.stopRequested);
        model.reset();
    }
}

TEST_F(MainWindowModelTest, HotkeyRunWaitsForTheModifiersToBeLetGo) {
    struct Case {
        const char* name;
        std::int64_t releaseMs;  // -1: never
        std::int64_t firstLineMs;
    };
    for (const Case& c : {Case{"let go", 300, 300}, Case{"held", -1, 1000}}) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        robotFolder = folder.path();
        WriteRobot("Robot", "Ctrl + Alt + K", "Ctrl + E", true);
        Init();
        const std::int64_t pressedUs = test.desktop.clock.NowMicroseconds();
        test.desktop.input.HoldKey(key::kMenu);
        if (c.releaseMs >= 0) {
            test.desktop.clock.StartOneShotTimer(static_cast<std::uint32_t>(c.releaseMs),
                                                 [&] { test.desktop.input.HoldKey(key::kMenu, false); });
        }
        std::int64_t firstLineUs = -1;
        DuringRun(1, [&] { firstLineUs = test.desktop.clock.NowMicroseconds(); });
        Press(kCtrlAlt, 'K');
        EXPECT_GE(firstLineUs - pressedUs, c.firstLineMs * 1000);
        EXPECT_LT(firstLineUs - pressedUs, (c.firstLineMs + 20) * 1000);
        test.desktop.input.HoldKey(key::kMenu, false);
        model.reset();
    }
}

TEST_F(MainWindowModelTest, EndHotkeyWhileTheModifiersAreHeldCancelsTheRun) {
    WriteRobot("Robot", "Ctrl + K", "Ctrl + E", true);
    Init();
    test.desktop.input.HoldKey(key::kControl);
    test.desktop.clock.StartOneShotTimer(100, [&] {
        test.desktop.hotkeys.Press(kCtrl, 'E');
        test.desktop.hotkeys.Press(kCtrl, 'K');  // a second start meanwhile starts nothing either
    });
    test.desktop.clock.StartOneShotTimer(300, [&] { test.desktop.input.HoldKey(key::kControl, false); });
    Press(kCtrl, 'K');
    EXPECT_EQ(Global("ran"), "");
    EXPECT_FALSE(model->runInProgress());
}

// --- Hotkeys the system refused ---

TEST_F(MainWindowModelTest, HotkeyHeldByAnotherProgramMarksItsRow) {
    const std::string path = WriteRobot("Robot", "Ctrl + K", "Ctrl + E", true);
    WriteRobot("Fine", "Ctrl + J", "Ctrl + Shift + E", true);
    const std::string bytes = test::ReadBytes(path);
    test.desktop.hotkeys.TakeByOtherProgram(kCtrl, 'K');
    Init();
    const int row = view.RowOf("Robot");
    EXPECT_EQ(view.rows[static_cast<std::size_t>(row)].note,
              "Another program holds the start hotkey Ctrl + K: this robot does not start by it.");
    EXPECT_EQ(view.rows[static_cast<std::size_t>(view.RowOf("Fine"))].note, "");
    EXPECT_EQ(view.status, "1 robot has a hotkey that another program holds; its row is marked.");
    EXPECT_EQ(model->refusals()[static_cast<std::size_t>(row)], (HotkeyRefusal{true, false}));
    EXPECT_TRUE(Unchanged(path, bytes));

    view.Click(row);  // unchecked: nothing of it is registered, so nothing is refused
    EXPECT_EQ(view.rows[static_cast<std::size_t>(row)].note, "");
    EXPECT_EQ(view.status, "");
}

// --- Remove ---

TEST_F(MainWindowModelTest, RemoveAsksAndReleasesASharedEndHotkey) {
    const std::string first = WriteRobot("First", "Ctrl + K", "Ctrl + E", true);
    WriteRobot("Second", "Ctrl + J", "Ctrl + E", true);
    Init();
    model->Remove();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoRobotToDelete});

    view.Select("First");
    test.desktop.dialogs.QueueAnswer(id::kNo);
    model->Remove();
    EXPECT_EQ(Boxes().back(), kRemoveQuestion);
    EXPECT_EQ(test.desktop.dialogs.Shown().back().flags & mb::kButtonsMask, mb::kYesNo);
    EXPECT_TRUE(test::Exists(first));
    EXPECT_EQ(view.rows.size(), 2u);
    EXPECT_TRUE(Registered("Ctrl + K"));

    test.desktop.dialogs.QueueAnswer(id::kYes);
    model->Remove();
    EXPECT_FALSE(test::Exists(first));
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_EQ(view.rows[0].texts.name, "Second");
    EXPECT_EQ(model->robots().size(), 1u);
    EXPECT_FALSE(Registered("Ctrl + K"));
    EXPECT_FALSE(Registered("Ctrl + E"));  // until the hotkeys are registered again
    EXPECT_TRUE(Registered("Ctrl + J"));
}

// --- The editor ---

TEST_F(MainWindowModelTest, EditorTurnsRobotHotkeysOffAndLeavesTheRowChecked) {
    WriteRobot("Robot", "Ctrl + K", "Ctrl + E", false);
    WriteRobot("Other", "Ctrl + J", "Ctrl + Shift + E", true);
    Init();
    view.Select("Robot");
    const int row = view.RowOf("Robot");
    Fake(editors).open = [&](const CRobot& robot, const std::vector<std::string>& others) {
        EXPECT_EQ(robot.Name, "Robot");
        EXPECT_EQ(others, std::vector<std::string>{"Other"});
        EXPECT_TRUE(model->editorOpen());
        EXPECT_EQ(model->editIndex(), row);
        EXPECT_FALSE(Registered("Ctrl + J"));
        EXPECT_TRUE(Registered("^!s"));
        model->OnHotkey(model->hotkeys().HotkeyId("Ctrl + J"));
        Press(kCtrlAlt, 'R');
        EXPECT_FALSE(model->StartKeyIsFree("Ctrl + J"));
        EXPECT_TRUE(model->StartKeyIsFree("Ctrl + K"));
        CRobot saved = robot;
        saved.Description = "edited";
        saved.Enable = 1;
        return std::optional<CRobot>(saved);
    };
    model->Edit();
    EXPECT_EQ(Global("ran"), "");
    EXPECT_TRUE(Fake(editors).hotkeyEditors.empty());
    EXPECT_TRUE(view.rows[static_cast<std::size_t>(row)].checked);
    EXPECT_EQ(view.rows[static_cast<std::size_t>(row)].texts.description, "edited");
    EXPECT_TRUE(Registered("Ctrl + K"));
    EXPECT_TRUE(Registered("Ctrl + J"));
    EXPECT_FALSE(model->editorOpen());
    EXPECT_EQ(model->editIndex(), -1);
    EXPECT_EQ(view.events, (std::vector<std::string>{"minimize", "restore"}));
    EXPECT_EQ(Boxes(), std::vector<std::string>{kStartKeyTakenMessage + std::string(kHotkeyExamples)});
}

TEST_F(MainWindowModelTest, WithoutAnEditorTheCommandsSaySo) {
    WriteRobot("Robot", "Ctrl + K", "Ctrl + E", true);
    editors = std::make_unique<UnavailableEditors>(test.desktop.dialogs, view);
    Init();
    model->Edit();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoRobotToEdit});
    view.Select("Robot");
    model->Edit();
    model->Record();
    Press(kCtrlAlt, 'R');
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kNoRobotToEdit, kEditorNotAvailable, kEditorNotAvailable,
                                                 kEditorNotAvailable}));
    EXPECT_FALSE(model->editorOpen());
    EXPECT_TRUE(Registered("Ctrl + K"));
    EXPECT_TRUE(view.events.empty());  // neither minimised nor brought back
    Press(kCtrl, 'K');
    EXPECT_EQ(Global("ran"), "Robot;");
}

TEST_F(MainWindowModelTest, StopRecordingHotkeyWorksOncePerHotkeyRecording) {
    WriteRobot("Robot", "Ctrl + K", "Ctrl + E", true);
    Init();
    int recording = 0;
    Fake(editors).hotkeyModal = [&] {
        FakeHotkeyEditor& editor = *Fake(editors).hotkeyEditors.back();
        EXPECT_TRUE(view.timers.count(kTimerHotkeyRecord));
        model->OnTimer(kTimerHotkeyRecord);
        EXPECT_EQ(editor.starts, 1);
        EXPECT_TRUE(view.minimized);
        Press(kCtrl, 'K');  // released while the editor is open
        Press(kCtrlAlt, 'S');
        Press(kCtrlAlt, 'S');
        EXPECT_EQ(editor.stops, 1);
        EXPECT_EQ(editor.fronts, 1);
        if (++recording == 1) {
            CRobot made;
            made.Name = "Made";
            made.StartKey = "Ctrl + M";
            made.EndKey = "Ctrl + E";
            made.Enable = 1;
            model->AfterHotkeyRecordingOk(made);
        } else {
            model->AfterHotkeyRecordingCancel();
        }
    };
    Press(kCtrlAlt, 'R');
    EXPECT_EQ(Global("ran"), "");
    ASSERT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(view.rows[1].texts.name, "Made");
    EXPECT_TRUE(view.rows[1].checked);
    EXPECT_TRUE(Registered("Ctrl + M"));
    EXPECT_FALSE(model->editorOpen());
    EXPECT_FALSE(view.minimized);

    Press(kCtrlAlt, 'R');  // the next recording may stop once again
    EXPECT_EQ(Fake(editors).hotkeyEditors.size(), 2u);
    EXPECT_EQ(view.rows.size(), 2u);
    EXPECT_TRUE(Registered("Ctrl + K"));
}

// --- Run requests from outside ---

TEST_F(MainWindowModelTest, RunRequestOfASecondInstance) {
    WriteRobot("MyRobot", "Ctrl + K", "Ctrl + E", false);
    Init();
    EXPECT_EQ(model->OnRunRobotRequest(1), 0);
    EXPECT_EQ(model->OnRunRobotRequest(-1), 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kRobotNotFound, kRobotNotFound}));
    EXPECT_EQ(model->RobotNameAtIndex(0), "MyRobot");
    EXPECT_EQ(model->OnRunRobotRequest(0), 0);
    EXPECT_EQ(Global("ran"), "MyRobot;");
    // Each request came from a scheduled start, so each left its line in the run log.
    const std::string log = test::ReadBytes(JoinPath(program.path(), "runlog.txt"));
    EXPECT_NE(log.find("  #1  robot not found\r\n"), std::string::npos);
    EXPECT_NE(log.find("  #-1  robot not found\r\n"), std::string::npos);
    EXPECT_NE(log.find("  MyRobot  1 pass done\r\n"), std::string::npos);
}

TEST_F(MainWindowModelTest, AutoRunRunsOnceWhenTheWindowShowsAndQuits) {
    struct Case {
        const char* name;
        const char* robotName;
        const char* ran;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"found without letter case", "myrobot", "MyRobot;", {}},
        {"trailing blank", "myrobot ", "", {kRobotNotFound}},
        {"outside the folder", "..\\script\\myrobot", "", {kRobotNotFound}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        robotFolder = folder.path();
        WriteRobot("MyRobot", "Ctrl + K", "Ctrl + E", true);
        view = FakeView();
        const std::size_t boxesBefore = Boxes().size();
        Init({true, c.robotName});
        EXPECT_EQ(view.timers, std::set<int>{kTimerAutoRun});
        view.visible = false;
        model->OnTimer(kTimerAutoRun);
        EXPECT_TRUE(view.quits.empty());
        view.visible = true;
        model->OnTimer(kTimerAutoRun);
        EXPECT_EQ(Global("ran"), c.ran);
        const std::vector<std::string> boxes = Boxes();
        EXPECT_EQ(
            std::vector<std::string>(boxes.begin() + static_cast<std::ptrdiff_t>(boxesBefore), boxes.end()),
            c.boxes);
        EXPECT_EQ(view.quits, std::vector<int>{18});
        EXPECT_FALSE(view.visible);
        EXPECT_EQ(view.events.back(), "tray removed");
        EXPECT_FALSE(Registered("Ctrl + K"));
        EXPECT_TRUE(view.timers.empty());
        engine.variables.LookupVariable("ran", VariableMode::Global)->SetText("");
        model.reset();
    }
}

TEST_F(MainWindowModelTest, EachAutoRunLeavesOneLineInTheRunLog) {
    WriteRobot("Plain", "None", "None", true);
    WriteRobot("Broken", "None", "None", true, 0, {"$x = NOSUCHFUNCTION(1)"});
    WriteRobot("Stopped", "None", "None", true, 0, {"WAIT(50)", "$ran = $ran & 'late;'"});
    const struct {
        const char* robot;
        std::function<void()> duringRun;
        const char* ending;  // after the time and the robot name
    } cases[] = {
        {"plain", {}, "Plain  1 pass done"},
        {"missing", {}, "missing  robot not found"},
        {"broken", {}, "Broken  script error "},
        {"stopped", [this] { runner.RequestStop(); }, "Stopped  stopped after 1 pass"},
    };
    const std::string logPath = JoinPath(program.path(), "runlog.txt");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].robot);
        view = FakeView();
        Init({true, cases[i].robot});
        if (cases[i].duringRun) DuringRun(2, cases[i].duringRun);
        model->OnTimer(kTimerAutoRun);
        engine.afterMessagesPumped = nullptr;
        model.reset();
        // One more line each time, and the earlier ones kept.
        std::vector<std::string> lines;
        std::string log = test::ReadBytes(logPath);
        for (std::size_t end; (end = log.find("\r\n")) != std::string::npos; log.erase(0, end + 2))
            lines.push_back(log.substr(0, end));
        ASSERT_EQ(lines.size(), i + 1);
        EXPECT_TRUE(log.empty());
        const std::string& line = lines.back();
        // "2026-12-13 09:30:00  " and how the run ended.
        ASSERT_GT(line.size(), 21u);
        EXPECT_EQ(line[4], '-');
        EXPECT_EQ(line[13], ':');
        EXPECT_EQ(line.substr(19, 2), "  ");
        EXPECT_EQ(line.substr(21, std::string(cases[i].ending).size()), cases[i].ending);
    }
    EXPECT_EQ(Global("ran"), "Plain;Stopped;");
    const std::string log = test::ReadBytes(logPath);
    EXPECT_NE(log.find("script error "), std::string::npos);
    EXPECT_NE(log.find(" at line 2, not run"), std::string::npos);
}

// The Schedule command opens the list of the robot's job when this program has one, else the wizard.
TEST_F(MainWindowModelTest, ScheduleOpensTheJobsListOrTheWizard) {
    struct Windows : ScheduleWindows {
        void OpenScheduleList(const RobotScheduleTexts& texts) override { lists.push_back(texts); }
        void OpenScheduleWizard(const std::string& robot) override { wizards.push_back(robot); }
        std::vector<RobotScheduleTexts> lists;
        std::vector<std::string> wizards;
    } windows;
    WriteRobot("Mail", "Ctrl + K", "Ctrl + E", true);
    WriteRobot("Backup", "Ctrl + J", "Ctrl + E", true);
    Init();
    model->Schedule();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoRobotToRun});
    view.Select("Mail");
    model->Schedule();
    EXPECT_EQ(Boxes().back(), kScheduleNotAvailable);

    SimScheduler store;
    JobSettings job;
    job.applicationName = "C:\\TAVRIX\\Tavrix.exe";
    job.parameters = "-a MAIL";
    TaskTrigger logon;
    logon.type = trigger_type::kAtLogon;
    job.triggers = {logon};
    ASSERT_EQ(store.Create("Tavrix_Mail.job", job, ""), 0);
    model->SetScheduling(store, windows, "c:\\tavrix\\tavrix.exe");
    model->Schedule();
    EXPECT_EQ(
        windows.lists,
        (std::vector<RobotScheduleTexts>{{"Run at user logon", "Next logon", "Never", "Tavrix_Mail.job"}}));
    view.Select("Backup");
    model->Schedule();
    EXPECT_EQ(windows.wizards, std::vector<std::string>{"Backup"});
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(MainWindowModelTest, StartupTimerWaitsForTheWindowThenShowsTheTips) {
    test::WriteBytes(program.Join("tips.txt"), "Only tip\n");
    Init();
    view.visible = false;
    model->OnTimer(kTimerStartup);
    EXPECT_TRUE(view.timers.count(kTimerStartup));
    EXPECT_FALSE(test::Exists(program.Join("option.ini")));
    view.visible = true;
    view.tickDoNotShow = true;
    model->OnTimer(kTimerStartup);
    EXPECT_TRUE(view.timers.empty());
    EXPECT_EQ(view.opened, std::vector<std::string>{"tips: Did you know...\n\nOnly tip"});
    EXPECT_EQ(test::ReadBytes(program.Join("option.ini")), "showtip=0\r\n");
    EXPECT_TRUE(Boxes().empty());

    // The next start shows none, and keeps the choice.
    Init();
    model->OnTimer(kTimerStartup);
    EXPECT_EQ(view.opened.size(), 1u);
    EXPECT_EQ(test::ReadBytes(program.Join("option.ini")), "showtip=0\r\n");
}

// --- Quitting and the tray ---

TEST_F(MainWindowModelTest, QuitConfirmation) {
    WriteRobot("Robot", "Ctrl + K", "Ctrl + E", true);
    Init();
    test.desktop.dialogs.QueueAnswer(id::kNo);
    model->OnCancel();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kQuitQuestion});
    EXPECT_TRUE(view.quits.empty());
    EXPECT_TRUE(Registered("Ctrl + K"));

    test.desktop.dialogs.QueueAnswer(id::kYes);
    model->OnCancel();
    EXPECT_EQ(view.quits, std::vector<int>{18});
    EXPECT_EQ(view.events, (std::vector<std::string>{"hide", "tray removed"}));
    EXPECT_FALSE(Registered("Ctrl + K"));
    EXPECT_FALSE(Registered("Ctrl + E"));
}

TEST_F(MainWindowModelTest, TrayMenuOffersWhatTheWindowIsNot) {
    Init();
    struct Case {
        bool visible;
        bool minimized;
        int removed;
    };
    for (const Case& c : {Case{true, false, kTrayShow}, Case{true, true, kTrayHide},
                          Case{false, false, kTrayHide}, Case{false, true, kTrayHide}}) {
        view.visible = c.visible;
        view.minimized = c.minimized;
        EXPECT_EQ(model->TrayCommandToRemove(), c.removed) << c.visible << c.minimized;
    }
    model->OnTrayCommand(kTrayShow);
    model->OnTrayCommand(kTrayHide);
    model->OnTrayClick();
    model->OnTrayCommand(kTrayAbout);
    model->OnTrayCommand(kTrayExit);
    EXPECT_EQ(view.events,
              (std::vector<std::string>{"show", "hide", "show", "about", "hide", "tray removed"}));
    EXPECT_EQ(view.quits, std::vector<int>{18});
    EXPECT_TRUE(Boxes().empty());  // no question from the tray
}

// --- Help, feedback, about ---

TEST_F(MainWindowModelTest, MakerAddressesOrTheLocalHelpPage) {
    const std::string localHelp = program.Join("Help\\howtouse.html");
    Init();
    model->Help();
    model->Feedback();
    EXPECT_EQ(view.opened, (std::vector<std::string>{program.Join("help.chm"), localHelp}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{kHelpNotFound + localHelp, kNoBrowser}));
    EXPECT_EQ(test.desktop.dialogs.Shown()[0].flags & mb::kIconError, mb::kIconError);
    ASSERT_EQ(model->AboutLinks().size(), 1u);
    EXPECT_EQ(model->AboutLinks()[0].target, localHelp);

    addresses = {"https://support.test/", "https://feedback.test/", "https://tavrix.test/",
                 "help@tavrix.test", ""};
    Init();
    model->Help();
    view.addressOpens = true;
    model->Feedback();
    EXPECT_EQ(Boxes().back(), kHelpNotFound + std::string("https://support.test/"));
    EXPECT_EQ(view.opened.back(), "https://feedback.test/");
    const std::vector<AboutLink> links = model->AboutLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].target, "mailto:help@tavrix.test");
    EXPECT_EQ(links[1].target, "https://tavrix.test/");
    view.addressOpens = false;
    model->OpenAboutLink(links[0]);
    model->OpenAboutLink(links[1]);
    const std::vector<std::string> boxes = Boxes();
    EXPECT_EQ(std::vector<std::string>(boxes.end() - 2, boxes.end()),
              (std::vector<std::string>{kNoMailProgram, kNoBrowser}));
}

TEST_F(MainWindowModelTest, ShareNeedsASelectedRobot) {
    WriteRobot("Robot", "Ctrl + K", "Ctrl + E", true);
    Init();
    model->Share();
    view.Select("Robot");
    model->Share();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNoRobotToShare});
    EXPECT_EQ(view.opened, std::vector<std::string>{"share: " + RobotFilePath(robotFolder, "Robot")});
    model->Options();
    EXPECT_EQ(view.events, std::vector<std::string>{"options"});
}

TEST_F(MainWindowModelTest, OptionsExportAndImportRobotsByteForByte) {
    const std::string path = WriteRobot("Robot", "Ctrl + K", "Ctrl + E", true);
    Init();
    const std::string original = test::ReadBytes(path);
    test::TempFolder outside;
    COptionsModel options(test.platform, robotFolder, "");
    EXPECT_EQ(options.CheckNow(), kUpToDate);

    test.desktop.dialogs.QueueFolder(outside.path());
    options.Export(view.Handle());
    EXPECT_EQ(test::ReadBytes(outside.Join("Robot.robo")), original);

    test::WriteBytes(outside.Join("Other.robo"), "[Robot]\r\nName=Other\r\n");
    test.desktop.dialogs.QueueFolder(outside.path());
    test.desktop.dialogs.QueueAnswer(id::kNo);  // "Robot" is there already
    EXPECT_TRUE(options.Import(view.Handle()));
    EXPECT_EQ(test::ReadBytes(RobotFilePath(robotFolder, "Other")), "[Robot]\r\nName=Other\r\n");
    EXPECT_EQ(test::ReadBytes(path), original);
}

}  // namespace
}  // namespace tavrix
