// The run-time options scripts change with OPT; they keep their values for the life of the engine.
#pragma once

#include "script/builtin_table.h"

namespace tavrix {

struct EngineOptions {
    bool caretCoordMode = true;
    bool colorMode = false;
    bool expandEnvStrings = false;
    int mouseClickDelay = 10;
    int mouseClickDownDelay = 10;
    int mouseClickDragDelay = 250;
    bool mouseCoordMode = true;
    bool mustDeclareVars = false;
    bool pixelCoordMode = true;
    bool runErrorsFatal = true;
    bool trayIconDebug = false;
    bool winDetectHiddenText = false;
    bool winSearchChildren = false;
    int winTextMatchMode = 1;
    int winTitleMatchMode = 1;
    int winWaitDelay = 250;
};

// OPT and RIDODESETOPTION.
BuiltinFamily OptionBuiltins();

}  // namespace tavrix
