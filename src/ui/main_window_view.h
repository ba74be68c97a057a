// What the main window's model asks of the window that shows it (the Win32 dialog in the program, a fake in
// tests), and of the robot editor it opens. The view holds no decisions: it shows, and it reports.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "robot/robot.h"
#include "schedule/robot_schedule.h"

namespace tavrix {

class CTipsOfTheDay;

// The texts of one robot list row: Name, Start Key, End Key and Description (the Enable column is empty text;
// its check box is the robot's Enable setting).
struct RobotRowTexts {
    std::string name;
    std::string startKey;
    std::string endKey;
    std::string description;
    bool operator==(const RobotRowTexts&) const = default;
};

// Timers of the main window.
inline constexpr int kTimerAutoRun = 1027;
inline constexpr int kTimerHotkeyRecord = 1028;
inline constexpr int kTimerStartup = 1031;
inline constexpr unsigned kMainTimerPeriodMs = 30;

// Tray menu commands.
inline constexpr int kTrayShow = 32771;
inline constexpr int kTrayHide = 32772;
inline constexpr int kTrayHelp = 32773;
inline constexpr int kTrayAbout = 32774;
inline constexpr int kTrayExit = 32775;

inline constexpr int kQuitExitCode = 18;

class MainWindowView {
  public:
    virtual ~MainWindowView() = default;

    // The owner of message boxes.
    virtual WindowId Handle() = 0;

    // The robot list. Rows are appended at the end; a row index is its position from the top.
    virtual void DeleteAllRows() = 0;
    virtual void AppendRow(const RobotRowTexts& texts) = 0;
    virtual void SetRowTexts(int row, const RobotRowTexts& texts) = 0;
    virtual void DeleteRow(int row) = 0;
    // Sets the check box. The list may report the change back through OnItemChanged, as it does for a click;
    // the model knows its own changes and takes such a report as done.
    virtual void SetRowChecked(int row, bool checked) = 0;
    // A mark and tooltip on a row whose hotkey another program holds; empty text takes the mark away.
    virtual void SetRowHotkeyNote(int row, const std::string& note) = 0;
    // The status line under the list; empty text hides it.
    virtual void SetStatusText(const std::string& text) = 0;
    // The first selected row, -1 when none is.
    virtual int SelectedRow() = 0;

    // The window itself.
    virtual bool IsVisible() = 0;
    virtual bool IsMinimized() = 0;
    virtual void ShowAndActivate() = 0;  // shown normally, focused, in the foreground
    virtual void Hide() = 0;
    virtual void Minimize() = 0;
    virtual void Restore() = 0;

    virtual void StartTimer(int id, unsigned periodMs) = 0;
    virtual void StopTimer(int id) = 0;

    virtual void RemoveTrayIcon() = 0;
    virtual void OpenAboutBox() = 0;
    // Ends the message loop with this exit code.
    virtual void PostQuit(int exitCode) = 0;

    // Shows the compiled help file in the system's help viewer; false when it could not be shown.
    virtual bool ShowHelpFile(const std::string& path) = 0;
    // The shell's "open" of a web page, a mail address or a file; false when the shell reports failure.
    virtual bool OpenAddress(const std::string& address) = 0;

    // The dialogs around the main window; a view without them shows nothing. The tips dialog runs modally and
    // leaves the user's answer in `tips`; the share page is made for the robot file at `robotPath`.
    virtual void ShowTips(CTipsOfTheDay& tips) { (void)tips; }
    virtual void OpenOptions() {}
    virtual void OpenSharePage(const std::string& robotPath) { (void)robotPath; }
};

// The editor opened by the record hotkey. It calls the model's AfterHotkeyRecordingOk or
// AfterHotkeyRecordingCancel before RunModal returns.
class HotkeyEditor {
  public:
    virtual ~HotkeyEditor() = default;
    virtual void RunModal() = 0;
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    // Top of the window order, shown, neither moved nor sized.
    virtual void BringToFront() = 0;
};

enum class EditorMode { Edit, Record, Add };

// The robot editor, opened modally. Until the editor exists, the stand-in below says so.
class RobotEditors {
  public:
    virtual ~RobotEditors() = default;
    // False while the program has no editor: the commands that open one only say so.
    virtual bool Available() = 0;
    // The robot as the editor saved it on OK (always enabled); nullopt on Cancel. `robot` is the robot to
    // edit (Edit) or empty; `otherNames` are the names the new name must not take.
    virtual std::optional<CRobot> Open(EditorMode mode, const CRobot& robot,
                                       const std::vector<std::string>& otherNames) = 0;
    virtual std::unique_ptr<HotkeyEditor> MakeHotkeyEditor(const std::vector<std::string>& otherNames) = 0;
};

// The schedule windows the Schedule command opens, modally.
class ScheduleWindows {
  public:
    virtual ~ScheduleWindows() = default;
    // The list of the robot's job, with the texts found for it.
    virtual void OpenScheduleList(const RobotScheduleTexts& texts) = 0;
    // The wizard that makes a job for the robot.
    virtual void OpenScheduleWizard(const std::string& robotName) = 0;
};

}  // namespace tavrix
