// The robot editor as the main window opens it: modally, in add, record, edit or hotkey record mode, with
// the main window's hotkey checks and its routines for the end of a hotkey recording.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/win32_input_hook.h"
#include "ui/main_window_model.h"
#include "ui/robot_editor_model.h"

namespace tavrix::win32 {

class CRobotEditors : public RobotEditors {
  public:
    CRobotEditors(Platform& platform, MainWindowView& mainWindow, std::string programFolder,
                  std::string robotFolder);
    // The main window's model, once it exists: its checks and completion routines.
    void SetMainWindow(CMainWindowModel* model) { main_ = model; }

    bool Available() override { return main_ != nullptr; }
    std::optional<CRobot> Open(EditorMode mode, const CRobot& robot,
                               const std::vector<std::string>& otherNames) override;
    std::unique_ptr<HotkeyEditor> MakeHotkeyEditor(const std::vector<std::string>& otherNames) override;

    // What the editor's model is made with.
    CRobotEditorModel::Services Services();
    HWND Owner();
    Platform& platform() { return platform_; }
    Win32InputHook& hook() { return hook_; }
    CMainWindowModel& main() { return *main_; }

  private:
    Platform& platform_;
    MainWindowView& mainWindow_;
    std::string programFolder_;
    std::string robotFolder_;
    Win32InputHook hook_;
    CMainWindowModel* main_ = nullptr;
};

}  // namespace tavrix::win32
