// Brings a window to the foreground even when the system would rather flash its taskbar button.
#pragma once

#include "platform/input.h"

namespace tavrix {

void ForceForeground(Input& input, WindowId window);

}  // namespace tavrix
