// The mouse, key and wait built-ins recorded robots are made of.
#pragma once

#include "script/builtin_table.h"

namespace tavrix {

// MOUSEMOVE, MOUSERELATIVEMOVE, MOUSECLICK, MOUSEDOUBLECLICK, MOUSEDOWN, MOUSEUP, MOUSEWHEEL, MOUSECLICKDRAG
// and BLOCKINPUT.
BuiltinFamily MouseBuiltins();
// KEYSEND, KEYDOWN, KEYUP, WAIT, WAITLONG and DELAY.
BuiltinFamily KeyWaitBuiltins();

}  // namespace tavrix
