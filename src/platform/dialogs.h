// Modal questions and choices put to the user: message boxes and the system's common dialogs.
#pragma once

#include <optional>
#include <string>

#include "platform/types.h"

namespace tavrix {

// Message box flags and answers carry the values scripts and stored settings use.
namespace mb {
inline constexpr unsigned kOk = 0x0;
inline constexpr unsigned kOkCancel = 0x1;
inline constexpr unsigned kAbortRetryIgnore = 0x2;
inline constexpr unsigned kYesNoCancel = 0x3;
inline constexpr unsigned kYesNo = 0x4;
inline constexpr unsigned kRetryCancel = 0x5;
inline constexpr unsigned kCancelTryContinue = 0x6;
inline constexpr unsigned kButtonsMask = 0xF;
inline constexpr unsigned kIconError = 0x10;
inline constexpr unsigned kIconQuestion = 0x20;
inline constexpr unsigned kIconWarning = 0x30;
inline constexpr unsigned kIconInformation = 0x40;
inline constexpr unsigned kDefButton2 = 0x100;
inline constexpr unsigned kDefButton3 = 0x200;
inline constexpr unsigned kDefButton4 = 0x300;
inline constexpr unsigned kDefButtonMask = 0xF00;
}  // namespace mb

namespace id {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kAbort = 3;
inline constexpr int kRetry = 4;
inline constexpr int kIgnore = 5;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
inline constexpr int kTryAgain = 10;
inline constexpr int kContinue = 11;
}  // namespace id

// The answer a box gives when its default button is taken: the first button unless the flags name another.
int DefaultButtonOf(unsigned flags);

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows a modal box and returns the id of the button chosen.
    virtual int ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                               unsigned flags) = 0;
    // Lets the user pick a file-system folder; nullopt when nothing was chosen.
    virtual std::optional<std::string> BrowseForFolder(WindowId owner, const std::string& title) = 0;
    // Shows or restores the busy cursor around a long operation.
    virtual void SetBusy(bool busy) = 0;
};

// Keeps the busy cursor up for a scope.
class BusyCursor {
  public:
    explicit BusyCursor(Dialogs& dialogs) : dialogs_(dialogs) { dialogs_.SetBusy(true); }
    ~BusyCursor() { dialogs_.SetBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    Dialogs& dialogs_;
};

}  // namespace tavrix
