// SEND: send-keys text to the system input.
#pragma once

#include "script/builtin_table.h"

namespace tavrix {

BuiltinFamily SendBuiltins();

}  // namespace tavrix
