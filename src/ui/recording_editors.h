// Record Robot until the robot editor exists: the record dialog opens straight from the main window (from its
// button or the record hotkey), and what it records is saved as a new robot, converted as the editor saves.
// Editing and adding robots by hand still say they are unavailable.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "robot/rec_win_info.h"
#include "robot/robot.h"
#include "ui/main_window_view.h"

namespace tavrix {

class CMainWindowModel;

// What one recording left: its action descriptions and the windows they went to.
struct Recording {
    std::vector<std::string> lines;
    std::vector<RecWinInfo> windows;
};

// The record dialog as these editors open it (the Win32 dialog in the program, a fake in tests).
class RecordDialogs {
  public:
    virtual ~RecordDialogs() = default;
    // Opens the record dialog and returns when it has closed. Visible, the user starts and stops; hidden, it
    // starts by itself and stops at StopHidden(). Nullopt when it closed without stop (Esc, the close box,
    // the program quitting): the hook is released then as well.
    virtual std::optional<Recording> Record(bool hidden) = 0;
    // The stop step of the open hidden dialog; nothing when none records.
    virtual void StopHidden() = 0;
    // Serves the window messages until `done` answers true or the program is asked to quit.
    virtual void ServeUntil(const std::function<bool()>& done) = 0;
};

inline constexpr char kRecordingName[] = "Recorded robot";
inline constexpr char kRecordingStartKey[] = "None";
inline constexpr char kRecordingEndKey[] = "<F11>";
inline constexpr char kRecordingStartComment[] = "Comment: ==== Start recorded actions ====";
inline constexpr char kRecordingEndComment[] = "Comment: ==== End of recorded actions ====";

// "Recorded robot", or with the first number from 2 that makes it new: `taken` names (any letter case, since
// the robot's file name must not fall on another's) and the robot files already in `folder`.
std::string NameForRecording(const std::vector<std::string>& taken, const std::string& folder, Files& files);

// The robot the editor would save right after this recording, untouched: the recorded actions between their
// two comments, converted to script lines, the windows kept, RecWin on, enabled, run once at original speed.
CRobot RobotFromRecording(const Recording& recording, const std::string& name);

class RecordingEditors : public RobotEditors {
  public:
    RecordingEditors(Platform& platform, MainWindowView& view, RecordDialogs& dialogs,
                     std::string robotFolder);
    // The model that hears how a hotkey recording ended.
    void SetMainWindow(CMainWindowModel* model) { model_ = model; }

    // Edit and Add have no editor yet: the main window stays as it is for them.
    bool Available() override { return false; }
    // Record: the main window goes down to the task bar while the user records; a recording with lines is
    // saved as a new robot and returned. Edit and Add say they are unavailable.
    std::optional<CRobot> Open(EditorMode mode, const CRobot& robot,
                               const std::vector<std::string>& otherNames) override;
    std::unique_ptr<HotkeyEditor> MakeHotkeyEditor(const std::vector<std::string>& otherNames) override;

    // Saves a finished recording as a new robot; nullopt for an empty recording, or after saying that the
    // file could not be written.
    std::optional<CRobot> SaveRecording(const std::optional<Recording>& recording,
                                        const std::vector<std::string>& otherNames);

  private:
    Platform& platform_;
    MainWindowView& view_;
    RecordDialogs& dialogs_;
    std::string robotFolder_;
    CMainWindowModel* model_ = nullptr;
};

inline constexpr char kRecordingNotSaved[] = "The recording could not be saved as robot \"";
inline constexpr char kEditingNotAvailable[] =
    "Editing robots is not available in this version of Tavrix yet.";

}  // namespace tavrix
