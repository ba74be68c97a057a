// The tips of the day: a thin view over the tips, which keep the shown tip and the user's answer.
#pragma once

#include "app/shell/tips_of_the_day.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_window.h"

namespace tavrix::win32 {

class CDoYouKnowDlg : public Dialog {
  public:
    explicit CDoYouKnowDlg(CTipsOfTheDay& tips) : tips_(tips) {}

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnClose() override;

  private:
    void ShowTip();

    CTipsOfTheDay& tips_;
    UniqueFont tipFont_;
};

}  // namespace tavrix::win32
