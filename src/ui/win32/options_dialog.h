// The Options dialog and the update check it opens: thin views over the options model.
#pragma once

#include "platform/win32/win32_window.h"
#include "ui/main_window_model.h"
#include "ui/options_model.h"

namespace tavrix::win32 {

class COptionsDlg : public Dialog {
  public:
    COptionsDlg(HINSTANCE instance, CMainWindowModel& main, COptionsModel& options)
        : instance_(instance), main_(main), options_(options) {}
    // "Start" closed the dialog: the main window opens the editor once it is gone.
    bool addRobot() const { return addRobot_; }

  protected:
    bool OnCommand(int id, int code, HWND control) override;

  private:
    HINSTANCE instance_;
    CMainWindowModel& main_;
    COptionsModel& options_;
    bool addRobot_ = false;
};

// "Checking for update": shows for one timer tick, then gives way to the check's message.
class CUpdateCheckDlg : public Dialog {
  public:
    explicit CUpdateCheckDlg(COptionsModel& options) : options_(options) {}

  protected:
    bool OnInit() override;
    void OnTimer(UINT_PTR id) override;

  private:
    COptionsModel& options_;
};

}  // namespace tavrix::win32
