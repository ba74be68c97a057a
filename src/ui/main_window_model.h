// The main window's decisions: its robot table and list, the check boxes, the commands, the hotkey dispatch,
// run requests from a second instance, its timers, the tray and quitting. The Win32 window forwards its
// messages here and does what the model asks of it through MainWindowView.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/maker_addresses.h"
#include "platform/platform.h"
#include "platform/scheduler.h"
#include "playback/hotkey_dispatch.h"
#include "playback/hotkey_registry.h"
#include "playback/robot_runner.h"
#include "robot/robot.h"
#include "ui/main_window_view.h"

namespace tavrix {

inline constexpr char kNoRobotToRun[] = "No robot selected! Please select a robot from list above to run.";
inline constexpr char kNoRobotToEdit[] = "No robot selected! Please select a robot from list above to edit.";
inline constexpr char kNoRobotToDelete[] =
    "No robot selected! Please select a robot from list above to delete.";
inline constexpr char kNoRobotToShare[] = "Please select a robot from list above to share!";
inline constexpr char kRemoveQuestion[] = "Are you sure you want to delete the selected robot?";
inline constexpr char kRobotNotFound[] = "Can not find the robot scheduled to run.";
inline constexpr char kHelpNotFound[] = "Help file not found. Please visit ";
inline constexpr char kNoBrowser[] = "We are unable to locate your default browser.";
inline constexpr char kNoMailProgram[] = "We are unable to locate your default e-mail program.";
inline constexpr char kQuitQuestion[] =
    "You will not be able to run robots by hotkey if you quit Tavrix.\n"
    "You can run Tavrix in system tray by right click tray icon and select 'Hide Tavrix'.\n\n"
    "Are you sure you want to quit Tavrix?";
inline constexpr char kEditorNotAvailable[] =
    "Recording and editing robots is not available in this version of Tavrix yet.";
inline constexpr char kScheduleNotAvailable[] =
    "Scheduling robots is not available in this version of Tavrix yet.";
inline constexpr char kHelpFileName[] = "help.chm";

// How the program was started (from its command line).
struct MainWindowStart {
    bool autoRun = false;
    std::string autoRunName;  // the robot an auto-run start runs once before the program quits
};

// One clickable label of the about box: the text it shows and what a click opens.
struct AboutLink {
    std::string text;
    std::string target;  // "mailto:" and the address for an e-mail label
    bool email = false;
};

class CMainWindowModel {
  public:
    CMainWindowModel(Platform& platform, CRobotRunner& runner, MainWindowView& view, RobotEditors& editors,
                     std::string programFolder, std::string robotFolder, MainWindowStart start = {},
                     MakerAddresses addresses = TavrixMakerAddresses());
    ~CMainWindowModel();
    CMainWindowModel(const CMainWindowModel&) = delete;
    CMainWindowModel& operator=(const CMainWindowModel&) = delete;

    // Where the Schedule command finds the robots' jobs (those that start `programPath`) and the windows it
    // opens; without them it says scheduling is not available.
    void SetScheduling(Scheduler& scheduler, ScheduleWindows& windows, std::string programPath) {
        scheduler_ = &scheduler;
        scheduleWindows_ = &windows;
        programPath_ = std::move(programPath);
    }
    // Dialog initialisation: the list, the program's own hotkeys and the start-up timer.
    void OnInit();
    // Empties the table and the list and fills them from the robot folder. No robot file is written.
    void ReloadRobotList();
    // LVN_ITEMCHANGED of the robot list, with the item's old and new state bits. Answers 0.
    int OnItemChanged(int row, unsigned oldState, unsigned newState);

    // Commands.
    void Run();
    void Edit();
    void Record();
    void AdvancedInput();
    void Remove();
    void Share();
    void Schedule();
    void Options();
    void Help();
    void Feedback();
    // Esc or the close box: asks before quitting.
    void OnCancel();

    // A press of a hotkey registered by this window.
    void OnHotkey(int id);
    // WM_RUN_ROBOT from a second instance; answers 0 once the run is over.
    int OnRunRobotRequest(std::int64_t index);
    void OnTimer(int id);

    // The tray icon: a left click, the command to leave out of the menu about to show, a menu command.
    void OnTrayClick();
    int TrayCommandToRemove();
    void OnTrayCommand(int command);

    // The about box's labels and a click on one.
    std::vector<AboutLink> AboutLinks() const;
    void OpenAboutLink(const AboutLink& link);

    // For other windows: the robot name at a robot folder index, the hotkey checks of the robot editor (made
    // against every robot but the one being edited), and the ends of a hotkey recording.
    std::string RobotNameAtIndex(std::int64_t index);
    bool StartKeyIsFree(const std::string& text);
    bool EndKeyIsFree(const std::string& text);
    void AfterHotkeyRecordingOk(const CRobot& robot);
    void AfterHotkeyRecordingCancel();
    // Releases the robot hotkeys and ends the message loop with exit code 18.
    void QuitApplication();

    // State, for the view and for tests.
    const std::vector<CRobot>& robots() const { return robots_; }
    const std::vector<HotkeyRefusal>& refusals() const { return refusals_; }
    bool editorOpen() const { return editorOpen_; }
    bool runInProgress() const { return runner_.running() || startingRun_; }
    int editIndex() const { return editIndex_; }
    CHotkeyRegistry& hotkeys() { return *hotkeys_; }
    const std::string& programFolder() const { return programFolder_; }
    const std::string& robotFolder() const { return robotFolder_; }
    Platform& platform() { return platform_; }

  private:
    int Tell(const std::string& text, unsigned flags = mb::kOk);
    bool AskYesNo(const std::string& question);

    void AppendRobot(const CRobot& robot);
    void AppendCheckedRobot(const CRobot& robot);
    void SetCheckQuietly(int row, bool checked);
    void ApplyUserCheck(int row, bool checked);
    void SetRefusal(int row, const HotkeyRefusal& refusal);
    void ShowRefusalStatus();
    void RegisterAll();
    void UnregisterAll();
    std::vector<std::string> NamesExcept(int row) const;
    int SelectedRow();

    bool RunPath(const std::string& path);
    void RunByHotkey(int index);
    void RunAutoRobot();
    void PassOnQuit();

    void BeginEditor();
    void MinimizeForEditor();
    void EndEditor();
    void OpenNewRobotEditor(EditorMode mode);
    void StartHotkeyRecording();

    std::string AddressOrLocalHelp(const std::string& address) const;

    Platform& platform_;
    CRobotRunner& runner_;
    MainWindowView& view_;
    RobotEditors& editors_;
    std::string programFolder_;
    std::string robotFolder_;
    MainWindowStart start_;
    MakerAddresses addresses_;
    std::unique_ptr<CHotkeyRegistry> hotkeys_;

    std::vector<CRobot> robots_;           // row i of the list is robots_[i]
    std::vector<HotkeyRefusal> refusals_;  // what the system refused of robots_[i]'s hotkeys
    bool editorOpen_ = false;
    bool hotkeyRecording_ = false;
    bool stopRecordingUsed_ = false;
    bool startingRun_ = false;  // a hotkey run waits for its modifiers to be let go
    bool stopDuringStart_ = false;
    bool settingCheck_ = false;  // the model is setting a check box itself
    bool minimizedForEditor_ = false;
    bool quitPassedOn_ = false;
    std::string status_;
    int editIndex_ = -1;
    std::unique_ptr<HotkeyEditor> hotkeyEditor_;
    Scheduler* scheduler_ = nullptr;
    ScheduleWindows* scheduleWindows_ = nullptr;
    std::string programPath_;
};

// Stands in for the robot editor until it exists: every command that would open it says so.
class UnavailableEditors : public RobotEditors {
  public:
    UnavailableEditors(Dialogs& dialogs, MainWindowView& view) : dialogs_(dialogs), view_(view) {}
    bool Available() override { return false; }
    std::optional<CRobot> Open(EditorMode mode, const CRobot& robot,
                               const std::vector<std::string>& otherNames) override;
    std::unique_ptr<HotkeyEditor> MakeHotkeyEditor(const std::vector<std::string>& otherNames) override;

  private:
    Dialogs& dialogs_;
    MainWindowView& view_;
};

}  // namespace tavrix
