// The window family of built-ins (names beginning with WIN), the window waits and TOOLTIP; and the control
// family (names beginning with CONTROL) with STATUSBARGETTEXT.
#pragma once

#include "script/builtin_table.h"

namespace tavrix {

BuiltinFamily WindowBuiltins();
BuiltinFamily ControlBuiltins();

}  // namespace tavrix
