// Every family of built-in functions, each as the rows of the names it implements. A family file adds itself
// to the list in builtin_families.cpp; a name no family implements answers a script error when called. The
// entry points hand ProgramBuiltins() to the engine they make, so the script core needs no family to link.
#pragma once

#include <vector>

#include "script/builtin_table.h"

namespace tavrix {

std::vector<BuiltinFamily> BuiltinFamilies();
// The handlers of every family, gathered on the first call.
const BuiltinRegistry& ProgramBuiltins();

}  // namespace tavrix
