// The list of a robot's job, with Modify and Delete: a thin view over its model.
#pragma once

#include "platform/win32/win32_window.h"
#include "ui/schedule_list_model.h"

namespace tavrix::win32 {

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

}  // namespace tavrix::win32
