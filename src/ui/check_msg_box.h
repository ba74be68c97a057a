// The question box with "Do not show this again". The setting it keeps, whether deleting robot actions is
// confirmed, lives with the program's other settings files.
#pragma once

#include <string>
#include <utility>

#include "app/shell/settings_files.h"

namespace tavrix {

inline constexpr char kDeleteActionsQuestion[] = "Are you sure you want to delete selected robot actions?";

// What the box answered: Yes or No, and the check box as it was when the button was pressed.
struct CheckAnswer {
    bool yes = false;
    bool doNotShowAgain = false;
};

// The box's state; the view shows `message()` and reports the button pressed with the check box state.
class CCheckMsgBox {
  public:
    explicit CCheckMsgBox(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }
    void Yes(bool ticked) { answer_ = CheckAnswer{true, ticked}; }
    void No(bool ticked) { answer_ = CheckAnswer{false, ticked}; }
    // No until a button was pressed: a box closed any other way answers No.
    const CheckAnswer& answer() const { return answer_; }

  private:
    std::string message_;
    CheckAnswer answer_;
};

// Opens the box modally: the view in the program, a scripted answer in tests.
class CheckQuestion {
  public:
    virtual ~CheckQuestion() = default;
    virtual CheckAnswer Ask(const std::string& message) = 0;
};

}  // namespace tavrix
