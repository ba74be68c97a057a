// Where window-relative coordinates count from, for the mouse and pixel built-ins in coordinate mode 0.
#pragma once

#include "platform/input.h"
#include "platform/types.h"
#include "platform/windows.h"

namespace tavrix {

// The top-left corner of the foreground window's rectangle, read at the moment of asking; (0, 0) when there
// is no foreground window or its rectangle cannot be read, so that coordinates stay screen coordinates.
Point ForegroundOrigin(Input& input, Windows& windows);

}  // namespace tavrix
