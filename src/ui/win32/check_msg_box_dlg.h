// The question box with "Do not show this again" (Yes is the default button), a view of CCheckMsgBox.
#pragma once

#include <string>

#include "platform/win32/win32_window.h"
#include "ui/check_msg_box.h"

namespace tavrix::win32 {

class CCheckMsgBoxDlg : public Dialog {
  public:
    explicit CCheckMsgBoxDlg(std::string message) : box_(std::move(message)) {}
    const CheckAnswer& answer() const { return box_.answer(); }

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    CCheckMsgBox box_;
};

// Asks through the box, owned by `owner`.
class CheckBoxQuestion : public CheckQuestion {
  public:
    explicit CheckBoxQuestion(HWND owner) : owner_(owner) {}
    CheckAnswer Ask(const std::string& message) override;

  private:
    HWND owner_;
};

}  // namespace tavrix::win32
