// The schedule windows the main window's Schedule command opens, over the system's task scheduler.
#pragma once

#include <windows.h>

#include <string>

#include "platform/dialogs.h"
#include "platform/scheduler.h"
#include "platform/system_info.h"
#include "ui/main_window_view.h"

namespace tavrix::win32 {

// Opens them modally over the main window.
class Win32ScheduleWindows : public ScheduleWindows {
  public:
    Win32ScheduleWindows(HINSTANCE instance, Scheduler& scheduler, Dialogs& dialogs, SystemInfo& system,
                         std::string programPath)
        : instance_(instance),
          scheduler_(scheduler),
          dialogs_(dialogs),
          system_(system),
          programPath_(std::move(programPath)) {}
    void SetOwner(HWND owner) { owner_ = owner; }
    void OpenScheduleList(const RobotScheduleTexts& texts) override;
    void OpenScheduleWizard(const std::string& robotName) override;

  private:
    HINSTANCE instance_;
    Scheduler& scheduler_;
    Dialogs& dialogs_;
    SystemInfo& system_;
    std::string programPath_;
    HWND owner_ = nullptr;
};

}  // namespace tavrix::win32
