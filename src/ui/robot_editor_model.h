// The robot editor's decisions: what its fields show when it opens, the repeat settings, the action list
// commands, the hand-over of a recording, and Save with its checks in their order. The Win32 dialog copies
// its fields in and out and shows what this model decides.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "robot/robot.h"
#include "ui/action_list_model.h"
#include "ui/check_msg_box.h"

namespace tavrix {

enum class RobotEditorMode { Add, Record, HotkeyRecord, Edit };

inline constexpr char kAddRobotTitle[] = "Add Robot";
inline constexpr char kEditRobotTitle[] = "Edit Robot";
inline constexpr char kNoStartHotkey[] = "None";
inline constexpr char kDefaultEndHotkey[] = "<F11>";
inline constexpr char kSpeedOriginalText[] = "Run with original speed";
inline constexpr char kSpeedFasterText[] = "Run with a faster speed";
inline constexpr char kRunUntilEndKey[] = "Run until pressing end key";

inline constexpr char kNameEmpty[] = "Robot name is empty. Please enter robot name.";
inline constexpr char kNameForbiddenCharacters[] =
    "cannot contain any of the following characters:\n \\ / : * ? \" < > |";
inline constexpr char kNameReservedByWindows[] =
    "Robot name cannot be CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9, with or without an extension: "
    "Windows keeps these names for devices. Please choose another one.";
inline constexpr char kNameBadEnd[] =
    "Robot name cannot end with a dot or a blank. Please choose another one.";
inline constexpr char kNameExists[] = "Robot name already exists, please choose another one.";
inline constexpr char kSameStartAndEnd[] =
    "Start Hotkey and End Hotkey can not be same.\nPlease use different key for Start Hotkey and End Hotkey.";
// Followed by the file's path and kSaveFailedEnd.
inline constexpr char kSaveFailed[] = "The robot could not be saved to ";
inline constexpr char kSaveFailedEnd[] =
    ".\nPlease check that the folder can be written to and the disk is not full. Your entries are kept.";

// The repeat count's limits, as its spin control holds them.
inline constexpr int kMinRepeatTimes = 1;
inline constexpr int kMaxRepeatTimes = 999999;

// The field a refused Save hands the focus to.
enum class EditorField { None, Name, StartKey, EndKey };

// The texts and choices the dialog's fields show; Save reads them back.
struct EditorFields {
    std::string name;
    std::string startKey = kNoStartHotkey;
    std::string endKey = kDefaultEndHotkey;
    std::string description;
    int speedIndex = 0;  // the drop-down's selection; -1 for none
    bool useSimilarWindows = false;
    bool useRecordedWindows = false;
};

struct SaveResult {
    bool saved = false;
    EditorField focus = EditorField::None;
};

// The robot name's own rules, without the name list: the first message that refuses it, or nullptr.
const char* RobotNameProblem(const std::string& name);

// The repeat summary beside the Repeat Options button.
std::string RepeatSummary(int option, int times);
// The repeat dialog's count text as a number of runs, kept within its spin control's range.
int RepeatTimesFromText(const std::string& text);

class CRobotEditorModel {
  public:
    struct Services {
        Dialogs& dialogs;
        Files& files;
        std::string programFolder;
        std::string robotFolder;
        // The main window's checks against the other robots; each says why it refuses.
        std::function<bool(const std::string&)> startKeyIsFree;
        std::function<bool(const std::string&)> endKeyIsFree;
    };

    // `robot` is the robot to edit (Edit) or ignored; `names` the names the robot must not take.
    CRobotEditorModel(RobotEditorMode mode, const CRobot& robot, std::vector<std::string> names,
                      Services services);

    // The owner of message boxes, once the dialog exists.
    void SetOwner(WindowId owner) { owner_ = owner; }

    RobotEditorMode mode() const { return mode_; }
    const char* Title() const { return mode_ == RobotEditorMode::Edit ? kEditRobotTitle : kAddRobotTitle; }
    // The fields as the dialog opens.
    const EditorFields& InitialFields() const { return initial_; }
    // The similar-windows check box starts usable in the adding modes; after that (and in edit mode from the
    // start) it is usable exactly while recorded windows are in use.
    bool SimilarWindowsEnabledAtOpen() const {
        return mode_ != RobotEditorMode::Edit || initial_.useRecordedWindows;
    }
    static bool SimilarWindowsEnabled(bool useRecordedWindows) { return useRecordedWindows; }

    // Repeat options dialog answered OK with its radio (0: a number of times, 1: until the end key) and count.
    void SetRepeat(int option, const std::string& countText);
    int repeatOption() const { return repeatOption_; }
    int repeatTimes() const { return repeatTimes_; }
    std::string RepeatSummaryText() const { return RepeatSummary(repeatOption_, repeatTimes_); }

    CActionListModel& actions() { return actions_; }
    const CActionListModel& actions() const { return actions_; }
    // A panel's description at the insertion point.
    void InsertAction(const std::string& description) { actions_.Insert(description); }
    void InsertActions(const std::vector<std::string>& descriptions) { actions_.InsertRows(descriptions); }
    // A finished recording: every action and window replaced. Recorded windows are then in use, so the
    // dialog ticks their check box.
    void TakeRecording(const std::vector<std::string>& lines, const std::vector<RecWinInfo>& windows);
    void MoveUp();
    void MoveDown();
    // Asks first through `question` unless the user chose not to be asked.
    void DeleteSelected(CheckQuestion& question);

    // Checks the fields in order and writes the robot; a refusal says why and names the field to focus.
    SaveResult Save(const EditorFields& fields);
    // The robot as saved.
    const CRobot& robot() const { return robot_; }

  private:
    void Tell(const std::string& text);
    EditorField CheckFields(const EditorFields& fields);
    bool WriteRobot();

    RobotEditorMode mode_;
    CRobot robot_;
    std::string oldName_;
    std::vector<std::string> names_;
    Services services_;
    WindowId owner_;
    EditorFields initial_;
    int repeatOption_ = 0;
    int repeatTimes_ = 1;
    CActionListModel actions_;
};

}  // namespace tavrix
