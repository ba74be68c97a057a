// The about box: product, version and the maker's addresses as links, which the model opens.
#pragma once

#include <vector>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_window.h"
#include "ui/main_window_model.h"

namespace tavrix::win32 {

class CMarquelAboutDlg : public Dialog {
  public:
    explicit CMarquelAboutDlg(CMainWindowModel& model) : model_(model) {}

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;
    INT_PTR HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) override;

  private:
    // The label showing links_[i], or -1.
    int LinkAt(HWND control) const;

    CMainWindowModel& model_;
    std::vector<AboutLink> links_;
    UniqueFont linkFont_;
    UniqueFont titleFont_;
};

}  // namespace tavrix::win32
