#include "ui/recording_editors.h"

#include <algorithm>

#include "base/app_title.h"
#include "base/code_page_1252.h"
#include "keys/action_description.h"
#include "robot/robot_library.h"
#include "ui/main_window_model.h"

namespace tavrix {

namespace {

bool NameIsTaken(const std::string& name, const std::vector<std::string>& taken, const std::string& folder,
                 Files& files) {
    const std::string upper = UpperCase1252(name);
    const bool listed = std::any_of(taken.begin(), taken.end(),
                                    [&](const std::string& other) { return UpperCase1252(other) == upper; });
    return listed || files.Attributes(RobotFilePath(folder, name)).has_value();
}

// The editor opened by the record hotkey, without an editor: its modal time is the hidden recording, which
// the main window starts with StartRecording and ends with the stop hotkey.
class RecordingHotkeyEditor : public HotkeyEditor {
  public:
    RecordingHotkeyEditor(RecordingEditors& editors, RecordDialogs& dialogs, CMainWindowModel* model,
                          std::vector<std::string> otherNames)
        : editors_(editors), dialogs_(dialogs), model_(model), otherNames_(std::move(otherNames)) {}

    void RunModal() override {
        dialogs_.ServeUntil([this] { return finished_; });
    }
    void StartRecording() override {
        if (started_) return;
        started_ = true;
        const std::optional<CRobot> saved = editors_.SaveRecording(dialogs_.Record(true), otherNames_);
        finished_ = true;
        if (!model_) return;
        if (saved) {
            model_->AfterHotkeyRecordingOk(*saved);
        } else {
            model_->AfterHotkeyRecordingCancel();
        }
    }
    void StopRecording() override { dialogs_.StopHidden(); }
    // There is no editor to show: the new robot shows in the main window's list, brought back once the
    // recording has ended.
    void BringToFront() override {}

  private:
    RecordingEditors& editors_;
    RecordDialogs& dialogs_;
    CMainWindowModel* model_;
    std::vector<std::string> otherNames_;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace

std::string NameForRecording(const std::vector<std::string>& taken, const std::string& folder, Files& files) {
    std::string name = kRecordingName;
    for (int number = 2; NameIsTaken(name, taken, folder, files); ++number) {
        name = std::string(kRecordingName) + " " + std::to_string(number);
    }
    return name;
}

CRobot RobotFromRecording(const Recording& recording, const std::string& name) {
    CRobot robot;
    robot.Name = name;
    robot.StartKey = kRecordingStartKey;
    robot.EndKey = kRecordingEndKey;
    robot.Enable = 1;
    robot.RepeatOption = 0;
    robot.RepeatTimes = 1;
    robot.Speed = kSpeedOriginal;
    robot.UseRecWin = 1;
    robot.UseSimilarWin = 0;
    std::vector<std::string> rows;
    if (!recording.lines.empty()) {
        rows.push_back(kRecordingStartComment);
        for (const std::string& line : recording.lines) {
            if (!line.empty()) rows.push_back(line);
        }
        rows.push_back(kRecordingEndComment);
    }
    robot.ScriptLines = ComposeScript(rows);
    robot.WinInfos = recording.windows;
    return robot;
}

RecordingEditors::RecordingEditors(Platform& platform, MainWindowView& view, RecordDialogs& dialogs,
                                   std::string robotFolder)
    : platform_(platform), view_(view), dialogs_(dialogs), robotFolder_(std::move(robotFolder)) {}

std::optional<CRobot> RecordingEditors::Open(EditorMode mode, const CRobot& /*robot*/,
                                             const std::vector<std::string>& otherNames) {
    if (mode != EditorMode::Record) {
        platform_.dialogs.ShowMessageBox(view_.Handle(), kEditingNotAvailable, kAppTitle,
                                         mb::kOk | mb::kIconInformation);
        return std::nullopt;
    }
    // Out of the way of the windows the user is about to record in.
    view_.Minimize();
    const std::optional<Recording> recording = dialogs_.Record(false);
    view_.Restore();
    return SaveRecording(recording, otherNames);
}

std::unique_ptr<HotkeyEditor> RecordingEditors::MakeHotkeyEditor(const std::vector<std::string>& otherNames) {
    return std::make_unique<RecordingHotkeyEditor>(*this, dialogs_, model_, otherNames);
}

std::optional<CRobot> RecordingEditors::SaveRecording(const std::optional<Recording>& recording,
                                                      const std::vector<std::string>& otherNames) {
    if (!recording || recording->lines.empty()) return std::nullopt;
    const CRobot robot =
        RobotFromRecording(*recording, NameForRecording(otherNames, robotFolder_, platform_.files));
    EnsureFolder(robotFolder_, platform_.files);
    if (!robot.Save(robotFolder_, platform_.files)) {
        platform_.dialogs.ShowMessageBox(view_.Handle(), kRecordingNotSaved + robot.Name + "\".", kAppTitle,
                                         mb::kOk | mb::kIconError);
        return std::nullopt;
    }
    return robot;
}

}  // namespace tavrix
