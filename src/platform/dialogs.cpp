#include "platform/dialogs.h"

namespace tavrix {

namespace {

// Buttons of each button set, left to right, as the answers they give.
constexpr int kButtons[][3] = {
    {id::kOk, 0, 0},                              // OK
    {id::kOk, id::kCancel, 0},                    // OK, Cancel
    {id::kAbort, id::kRetry, id::kIgnore},        // Abort, Retry, Ignore
    {id::kYes, id::kNo, id::kCancel},             // Yes, No, Cancel
    {id::kYes, id::kNo, 0},                       // Yes, No
    {id::kRetry, id::kCancel, 0},                 // Retry, Cancel
    {id::kCancel, id::kTryAgain, id::kContinue},  // Cancel, Try Again, Continue
};

}  // namespace

int DefaultButtonOf(unsigned flags) {
    unsigned set = flags & mb::kButtonsMask;
    if (set >= std::size(kButtons)) set = 0;
    unsigned index = (flags & mb::kDefButtonMask) >> 8;
    if (index > 2 || kButtons[set][index] == 0) index = 0;
    return kButtons[set][index];
}

}  // namespace tavrix
