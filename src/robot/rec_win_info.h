// A window seen while a robot was recorded: stored in the robot file's [RecWinInfo] part and brought back
// while the robot runs.
#pragma once

#include <string>

#include "platform/types.h"

namespace tavrix {

struct RecWinInfo {
    int WinIndex = 0;  // 1-based ordinal among windows of the same program in one recording
    WindowId Window;   // run-time only, never stored
    std::string WinTitle;
    std::string WinPath;
    Rect WinRect;
    bool operator==(const RecWinInfo&) const = default;
};

}  // namespace tavrix
