// The string, conversion, bit, arithmetic, timer and environment built-ins.
#pragma once

#include "script/builtin_table.h"

namespace tavrix {

// STRING... built-ins: slicing, searching, replacing, splitting, stripping, case, tests and STRINGFORMAT.
BuiltinFamily StringBuiltins();
// Conversions, type tests, UBOUND, bit operations, arithmetic functions and RANDOM.
BuiltinFamily MathBuiltins();
// TIMERINIT/TIMERSTART, TIMERDIFF/TIMERSTOP, ENVGET, ENVSET, ENVUPDATE, MEMGETSTATS and ISADMIN.
BuiltinFamily TimerEnvBuiltins();

}  // namespace tavrix
