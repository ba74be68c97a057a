#include "platform/dialogs.h"

#include <string_view>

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

// Signatures of the picture formats the system's picture loader reads.
constexpr std::string_view kPictureSignatures[] = {
    "BM",  // bitmap
    "GIF87a",
    "GIF89a",                         // GIF
    "\xFF\xD8\xFF",                   // JPEG
    std::string_view("\0\0\1\0", 4),  // icon
    "\xD7\xCD\xC6\x9A",               // placeable metafile
    std::string_view("\1\0\0\0", 4),  // enhanced metafile record
};

}  // namespace

bool LooksLikePicture(const std::string& bytes) {
    for (std::string_view signature : kPictureSignatures) {
        if (bytes.size() > signature.size() &&
            std::string_view(bytes).substr(0, signature.size()) == signature) {
            return true;
        }
    }
    return false;
}

int DefaultButtonOf(unsigned flags) {
    unsigned set = flags & mb::kButtonsMask;
    if (set >= std::size(kButtons)) set = 0;
    unsigned index = (flags & mb::kDefButtonMask) >> 8;
    if (index > 2 || kButtons[set][index] == 0) index = 0;
    return kButtons[set][index];
}

}  // namespace tavrix
