// The six-page wizard that makes a robot's job: a thin view, the model decides and this copies the pages'
// controls in and out.
#pragma once

#include <array>

#include "platform/system_info.h"
#include "platform/win32/win32_window.h"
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

}  // namespace tavrix::win32
