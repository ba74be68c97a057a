// The schedule windows of the main window's Schedule command: the six-page wizard that makes a robot's job,
// and the list of a robot's job. Thin views: the models decide, these copy controls in and out.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/dialogs.h"
#include "platform/scheduler.h"
#include "platform/system_info.h"
#include "platform/win32/win32_window.h"
#include "ui/main_window_view.h"
#include "ui/schedule_list_model.h"
#include "ui/schedule_wizard_model.h"

namespace tavrix::win32 {

// One page of the wizard: a child dialog that only holds controls; the wizard reads them.
class ScheduleWizardPage : public Dialog {
  protected:
    bool OnClose() override { return true; }
};

class CScheduleRobotDlg : public Dialog {
  public:
    CScheduleRobotDlg(CScheduleWizardModel& model, SystemInfo& system) : model_(model), system_(system) {}

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnTimer(UINT_PTR id) override;
    bool OnClose() override;

  private:
    void InitPages();
    void ShowCurrentPage();
    ScheduleWizardFields ReadFields() const;
    HWND Page(WizardPage page) const { return pages_[static_cast<std::size_t>(page)].hwnd(); }

    CScheduleWizardModel& model_;
    SystemInfo& system_;
    std::array<ScheduleWizardPage, 6> pages_;
};

class CScheduleListDlg : public Dialog {
  public:
    explicit CScheduleListDlg(CScheduleListModel& model) : model_(model) {}

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    void FillRows();
    CScheduleListModel& model_;
};

// Opens them for the main window, over the system's scheduler.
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
