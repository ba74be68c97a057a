// The screen family of built-ins: pixel colours (CHECKCOLOR, PIXELGETCOLOR, PIXELSEARCH, PIXELCHECKSUM) and
// the mouse cursor's position and shape (MOUSEGETPOS, MOUSEGETCURSOR).
#pragma once

#include "script/builtin_table.h"

namespace tavrix {

BuiltinFamily ScreenBuiltins();

}  // namespace tavrix
