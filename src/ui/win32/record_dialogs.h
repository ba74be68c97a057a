// The record dialog opened from the main window while there is no robot editor: modal, with the main window
// taking no input meanwhile, and its recording handed back once it closed with stop.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "platform/input_hook.h"
#include "platform/platform.h"
#include "ui/recording_editors.h"
#include "ui/win32/record_robot_dlg.h"

namespace tavrix::win32 {

class Win32RecordDialogs : public RecordDialogs {
  public:
    // `mainWindow` answers the main window, which is disabled while the dialog is open.
    Win32RecordDialogs(HINSTANCE instance, Platform& platform, InputHook& hook,
                       std::function<HWND()> mainWindow)
        : instance_(instance), platform_(platform), hook_(hook), mainWindow_(std::move(mainWindow)) {}

    std::optional<Recording> Record(bool hidden) override;
    void StopHidden() override;
    void ServeUntil(const std::function<bool()>& done) override;

  private:
    HINSTANCE instance_;
    Platform& platform_;
    InputHook& hook_;
    std::function<HWND()> mainWindow_;
    CRecordRobotDlg* open_ = nullptr;
};

}  // namespace tavrix::win32
