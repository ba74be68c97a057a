#include "ui/win32/robot_editors.h"

#include "platform/win32/win32_handles.h"
#include "ui/robot_editor_model.h"
#include "ui/win32/input_robot_dlg.h"
#include "ui/win32/input_robot_dlg_ids.h"

namespace tavrix::win32 {

namespace {

RobotEditorMode ModeOf(EditorMode mode) {
    switch (mode) {
        case EditorMode::Edit:
            return RobotEditorMode::Edit;
        case EditorMode::Record:
            return RobotEditorMode::Record;
        case EditorMode::Add:
            break;
    }
    return RobotEditorMode::Add;
}

// The editor opened by the record hotkey: the main window starts and stops its recording, and hears how
// it closed.
class CHotkeyEditor : public HotkeyEditor {
  public:
    CHotkeyEditor(CRobotEditors& editors, const std::vector<std::string>& otherNames)
        : editors_(editors),
          model_(RobotEditorMode::HotkeyRecord, CRobot{}, otherNames, editors.Services()),
          dialog_(editors.platform(), editors.hook(), model_) {}

    void RunModal() override {
        const INT_PTR result = dialog_.RunModal(GetModuleHandleA(nullptr), IDD_INPUT_ROBOT, editors_.Owner());
        if (result == IDOK) {
            editors_.main().AfterHotkeyRecordingOk(model_.robot());
        } else {
            editors_.main().AfterHotkeyRecordingCancel();
        }
    }
    void StartRecording() override {
        if (dialog_.hwnd()) dialog_.StartRecording();
    }
    void StopRecording() override { dialog_.StopRecording(); }
    void BringToFront() override {
        if (!dialog_.hwnd()) return;
        SetWindowPos(dialog_.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetForegroundWindow(dialog_.hwnd());
    }

  private:
    CRobotEditors& editors_;
    CRobotEditorModel model_;
    CInputRobotDlg dialog_;
};

}  // namespace

CRobotEditors::CRobotEditors(Platform& platform, MainWindowView& mainWindow, std::string programFolder,
                             std::string robotFolder)
    : platform_(platform),
      mainWindow_(mainWindow),
      programFolder_(std::move(programFolder)),
      robotFolder_(std::move(robotFolder)) {}

CRobotEditorModel::Services CRobotEditors::Services() {
    return CRobotEditorModel::Services{platform_.dialogs,
                                       platform_.files,
                                       programFolder_,
                                       robotFolder_,
                                       [this](const std::string& key) { return main_->StartKeyIsFree(key); },
                                       [this](const std::string& key) { return main_->EndKeyIsFree(key); }};
}

HWND CRobotEditors::Owner() {
    return ToHwnd(mainWindow_.Handle());
}

std::optional<CRobot> CRobotEditors::Open(EditorMode mode, const CRobot& robot,
                                          const std::vector<std::string>& otherNames) {
    CRobotEditorModel model(ModeOf(mode), robot, otherNames, Services());
    CInputRobotDlg dialog(platform_, hook_, model);
    if (dialog.RunModal(GetModuleHandleA(nullptr), IDD_INPUT_ROBOT, Owner()) != IDOK) return std::nullopt;
    return model.robot();
}

std::unique_ptr<HotkeyEditor> CRobotEditors::MakeHotkeyEditor(const std::vector<std::string>& otherNames) {
    return std::make_unique<CHotkeyEditor>(*this, otherNames);
}

}  // namespace tavrix::win32
