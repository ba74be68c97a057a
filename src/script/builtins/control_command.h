// The sub-commands of CONTROLCOMMAND: states, tabs, drop-downs, list and combo items, check marks and edit
// lines of a control.
#pragma once

#include <string>

#include "script/engine.h"

namespace tavrix {

struct ControlTarget {
    WindowId window;
    WindowId control;
    // The control argument as the script wrote it: its first letters say whether it is a list or a combo.
    std::string controlArgument;
};

// Runs the sub-command named (in any letter case) by `command`; failures set the engine's error code.
void RunControlCommand(CMarquel_Script& engine, const ControlTarget& target, const std::string& command,
                       const ScriptValue& option, ScriptValue& result);

}  // namespace tavrix
