// The engine's run states and the block records of its keyword statements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "script/script_value.h"

namespace tavrix {

// Keep the values: scripts never see them, but the wait built-ins of every family set them.
enum class EngineState : std::int32_t {
    Running = 0,
    Stopping = 1,
    Sleeping = 2,
    WaitingForWindow = 3,
    WaitingForWindowClose = 4,
    WaitingForActiveWindow = 5,
    WaitingForWindowNotActive = 6,
    WaitingForChildProcess = 7,
    WaitingForProcess = 8,
    WaitingForProcessClose = 9,
};

enum class BlockKind { If, While, Do, For, Select };

// One active If, loop or Select block.
struct BlockEntry {
    BlockKind kind = BlockKind::If;
    int startLine = 0;
    int endLine = 0;
    // Loops only: the If and Select stack sizes and the nesting depth when the loop was entered.
    std::size_t ifStackSize = 0;
    std::size_t selectStackSize = 0;
    int nestingDepth = 0;
    // For only, computed once when the For line runs.
    ScriptValue endValue;
    ScriptValue stepValue;
};

struct UserFunction {
    std::string name;  // upper case
    int funcLine = 0;
    int endFuncLine = 0;
    int parameterCount = 0;
};

struct TagEntry {
    std::string label;  // the TAG line's text after "TAG "
    int line = 0;
};

}  // namespace tavrix
