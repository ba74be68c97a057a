// The built-ins that reach into the engine itself: calling a user function by name, reading a variable by
// name, the error value, script hotkeys, the periodic (adlib) function and the main window's title.
#pragma once

#include "script/builtin_table.h"

namespace tavrix {

// CALL, EVAL, ISDECLARED, SETERROR and BREAK.
BuiltinFamily EngineBuiltins();
// HOTKEYSET, ADLIBENABLE and ADLIBDISABLE: functions the engine runs between lines.
BuiltinFamily BackgroundFunctionBuiltins();
// RIDODEWINSETTITLE and RIDODEWINGETTITLE.
BuiltinFamily MainWindowTitleBuiltins();

}  // namespace tavrix
