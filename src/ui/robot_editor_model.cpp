#include "ui/robot_editor_model.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "base/app_title.h"
#include "base/code_page_1252.h"
#include "base/leading_integer.h"
#include "keys/action_description.h"
#include "playback/hotkey_checks.h"
#include "record/recorder.h"

namespace tavrix {

namespace {

constexpr std::string_view kForbiddenCharacters = "/\\:*?\"<>|";

// Windows opens a device, not a file, for these names whatever extension follows them.
bool IsDeviceName(const std::string& name) {
    const std::string base = UpperCase1252(name.substr(0, name.find('.')));
    static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kPlain.begin(), kPlain.end(), base) != kPlain.end()) return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' &&
           base[3] <= '9';
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return UpperCase1252(a) == UpperCase1252(b);
}

}  // namespace

const char* RobotNameProblem(const std::string& name) {
    if (name.empty()) return kNameEmpty;
    if (name.find_first_of(kForbiddenCharacters) != std::string::npos) return kNameForbiddenCharacters;
    if (IsDeviceName(name)) return kNameReservedByWindows;
    if (name.back() == '.' || name.back() == ' ') return kNameBadEnd;
    return nullptr;
}

std::string RepeatSummary(int option, int times) {
    if (option == 1) return kRunUntilEndKey;
    return "Run " + std::to_string(times) + " times";
}

int RepeatTimesFromText(const std::string& text) {
    return std::clamp(ReadLeadingInt(text), kMinRepeatTimes, kMaxRepeatTimes);
}

CRobotEditorModel::CRobotEditorModel(RobotEditorMode mode, const CRobot& robot, std::vector<std::string> names,
                                     Services services)
    : mode_(mode), names_(std::move(names)), services_(std::move(services)) {
    // The adding modes start from an empty robot and the fields' defaults.
    if (mode_ != RobotEditorMode::Edit) return;
    robot_ = robot;
    oldName_ = robot.Name;
    initial_.name = robot.Name;
    initial_.startKey = robot.StartKey;
    initial_.endKey = robot.EndKey;
    initial_.description = robot.Description;
    initial_.speedIndex = robot.Speed == kSpeedOriginal || robot.Speed == kSpeedFaster ? robot.Speed : -1;
    initial_.useSimilarWindows = robot.UseSimilarWin != 0;
    initial_.useRecordedWindows = robot.UseRecWin != 0;
    repeatOption_ = robot.RepeatOption;
    repeatTimes_ = robot.RepeatTimes;
    actions_.Reset(DescribeScript(robot.ScriptLines), robot.WinInfos);
}

void CRobotEditorModel::Tell(const std::string& text) {
    services_.dialogs.ShowMessageBox(owner_, text, kAppTitle, mb::kOk);
}

void CRobotEditorModel::SetRepeat(int option, const std::string& countText) {
    repeatOption_ = option == 1 ? 1 : 0;
    repeatTimes_ = RepeatTimesFromText(countText);
}

void CRobotEditorModel::TakeRecording(const std::vector<std::string>& lines,
                                      const std::vector<RecWinInfo>& windows) {
    robot_.UseRecWin = 1;
    actions_.ReplaceAll(RecordedActionList(lines), windows);
}

void CRobotEditorModel::MoveUp() {
    if (!actions_.MoveUp()) Tell(kNoItemToMove);
}

void CRobotEditorModel::MoveDown() {
    if (!actions_.MoveDown()) Tell(kNoItemToMove);
}

void CRobotEditorModel::DeleteSelected(CheckQuestion& question) {
    if (actions_.selected().empty()) {
        Tell(kNoItemToDelete);
        return;
    }
    if (ConfirmBeforeDeletingActions(services_.files, services_.programFolder)) {
        const CheckAnswer answer = question.Ask(kDeleteActionsQuestion);
        if (!answer.yes) return;
        if (answer.doNotShowAgain) WriteDoNotConfirmDeletingActions(services_.files, services_.programFolder);
    }
    actions_.DeleteSelected();
}

EditorField CRobotEditorModel::CheckFields(const EditorFields& fields) {
    if (const char* problem = RobotNameProblem(fields.name)) {
        Tell(problem);
        return EditorField::Name;
    }
    // Robot files live on a file system that ignores letter case: "abc" would replace "ABC"'s file.
    if (std::any_of(names_.begin(), names_.end(),
                    [&](const std::string& other) { return SameIgnoringCase(other, fields.name); })) {
        Tell(kNameExists);
        return EditorField::Name;
    }
    const HotkeyCheckOwner owner{services_.dialogs, owner_};
    if (!ValidateHotkeyText(fields.startKey, owner)) return EditorField::StartKey;
    if (!ValidateHotkeyText(fields.endKey, owner)) return EditorField::EndKey;
    if (!services_.startKeyIsFree(fields.startKey)) return EditorField::StartKey;
    if (!services_.endKeyIsFree(fields.endKey)) return EditorField::EndKey;
    if (SameIgnoringCase(fields.startKey, fields.endKey)) {
        Tell(kSameStartAndEnd);
        return EditorField::StartKey;
    }
    return EditorField::None;
}

SaveResult CRobotEditorModel::Save(const EditorFields& fields) {
    if (const EditorField refused = CheckFields(fields); refused != EditorField::None) {
        return SaveResult{false, refused};
    }
    robot_.Name = fields.name;
    robot_.StartKey = fields.startKey;
    robot_.EndKey = fields.endKey;
    robot_.Description = fields.description;
    robot_.RepeatOption = repeatOption_;
    robot_.RepeatTimes = repeatTimes_;
    robot_.Enable = 1;
    robot_.Speed = fields.speedIndex == 1 ? kSpeedFaster : kSpeedOriginal;
    robot_.UseSimilarWin = fields.useSimilarWindows ? 1 : 0;
    robot_.UseRecWin = fields.useRecordedWindows ? 1 : 0;
    robot_.ScriptLines = ComposeScript(actions_.rows());
    robot_.WinInfos = actions_.windows();
    if (!WriteRobot()) {
        Tell(kSaveFailed + RobotFilePath(services_.robotFolder, robot_.Name) + kSaveFailedEnd);
        return SaveResult{false, EditorField::None};
    }
    return SaveResult{true, EditorField::None};
}

// The old file of an edited robot goes only once the new one is written, so a failed write loses nothing.
bool CRobotEditorModel::WriteRobot() {
    Files& files = services_.files;
    const std::string& folder = services_.robotFolder;
    if (!files.IsDirectory(folder)) files.CreateFolder(folder);
    const bool renamed = mode_ == RobotEditorMode::Edit && !oldName_.empty() && oldName_ != robot_.Name;
    const std::string oldPath = RobotFilePath(folder, oldName_);
    if (renamed && SameIgnoringCase(oldName_, robot_.Name)) {
        // One file under either spelling where case is ignored: renaming it first keeps it whatever follows,
        // and deleting "the old one" afterwards would delete the robot. The rename goes through a third name,
        // since some file systems take a rename to the same name in other letters as nothing to do.
        const std::string step = oldPath + ".renaming";
        if (files.Move(oldPath, step) && !files.Move(step, RobotFilePath(folder, robot_.Name))) {
            files.Move(step, oldPath);
        }
        return robot_.Save(folder, files);
    }
    if (!robot_.Save(folder, files)) return false;
    if (renamed) files.Remove(oldPath);
    return true;
}

}  // namespace tavrix
