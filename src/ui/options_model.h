// The Options dialog's commands: the update check, the robot library's export and import, and the way to the
// editor's advanced input. The dialog closes itself for "Start"; the main window then opens the editor.
#pragma once

#include <string>

#include "platform/platform.h"

namespace tavrix {

inline constexpr int kOptionsDialog = 197;

class COptionsModel {
  public:
    // `feedAddress` is the maker's version feed, empty when there is none (no network contact then).
    COptionsModel(Platform& platform, std::string robotFolder, std::string feedAddress)
        : platform_(platform), robotFolder_(std::move(robotFolder)), feedAddress_(std::move(feedAddress)) {}

    // "Check Now": the message the update check ends with.
    std::string CheckNow();
    // "Export": every robot copied to a folder the user picks, with the overwrite questions.
    void Export(WindowId owner);
    // "Import": robots copied in from a folder the user picks; true when the robot list must be read again.
    bool Import(WindowId owner);

  private:
    Platform& platform_;
    std::string robotFolder_;
    std::string feedAddress_;
};

}  // namespace tavrix
