// "Robot Repeat Options": a number of runs or until the end hotkey. It always opens on one run.
#pragma once

#include <string>

#include "platform/win32/win32_window.h"

namespace tavrix::win32 {

class CRobotRepeatOption : public Dialog {
  public:
    // Read after OK: 0 for a number of runs, 1 until the end hotkey, and the count field's text.
    int option() const { return option_; }
    const std::string& countText() const { return countText_; }

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    int option_ = 0;
    std::string countText_ = "1";
};

}  // namespace tavrix::win32
