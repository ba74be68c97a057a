// The identity of a window that survives a restart (its top-level window's title, the program that owns it
// and its rectangle): captured while recording, and found again and activated at that rectangle while a robot
// runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "robot/rec_win_info.h"

namespace tavrix {

class CActiveWinPath {
  public:
    explicit CActiveWinPath(Platform& platform) : platform_(platform) {}

    // On success the working record holds the top-level window's handle, title, program path and rectangle
    // (its index is the recorder's to give).
    bool CaptureWindowIdentity(WindowId window);
    // Finds a window of the record's program, with its title unless `exactOnly` is clear, and activates it at
    // the recorded rectangle; the record's run-time handle becomes that window.
    bool FindAndActivateWindow(RecWinInfo& record, bool exactOnly);
    bool ActivateAtRecordedRect(WindowId window, RecWinInfo& record);
    std::optional<std::string> GetWindowProgramPath(WindowId window);

    RecWinInfo working;
    int found = 0;
    WindowId similarWindow;
    // The caller may preset it to a window it already knows for this record.
    WindowId exactWindow;
    // Windows the search must skip; filled by the caller.
    std::vector<WindowId> excludedWindows;

  private:
    WindowId TopLevelOf(WindowId window);
    bool IsExcluded(WindowId window) const;

    Platform& platform_;
};

// Texts that stand for parts of the desktop shell instead of a title and a program.
inline constexpr char kDesktopTitle[] = "Desktop";
inline constexpr char kDesktopPath[] = "Program Manager";
inline constexpr char kStartMenu[] = "Start Menu";
inline constexpr char kTaskBar[] = "Task Bar";
inline constexpr char kDimmedDesktop[] = "Dimmed Desktop";

}  // namespace tavrix
