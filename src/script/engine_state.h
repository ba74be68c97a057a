// The engine's run states and the block records of its keyword statements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// The stack of one kind of block. Entries taken off stay made and are used again by the next push, so that a
// loop or If block run over and over makes and destroys no values.
class BlockStack {
  public:
    // A new top entry with no block fields set; what a For loop keeps may be left from an earlier block.
    BlockEntry& Push(BlockKind kind, int startLine, int endLine) {
        if (size_ == entries_.size()) entries_.emplace_back();
        BlockEntry& entry = entries_[size_++];
        entry.kind = kind;
        entry.startLine = startLine;
        entry.endLine = endLine;
        entry.ifStackSize = 0;
        entry.selectStackSize = 0;
        entry.nestingDepth = 0;
        return entry;
    }
    void pop_back() { --size_; }
    // Drops the entries above the first `size`.
    void resize(std::size_t size) {
        if (size < size_) size_ = size;
    }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    BlockEntry& back() { return entries_[size_ - 1]; }
    const BlockEntry& back() const { return entries_[size_ - 1]; }

  private:
    std::vector<BlockEntry> entries_;
    std::size_t size_ = 0;
};

struct FunctionParameter {
    const std::string* name = nullptr;  // upper case, kept by the variable table
    bool byRef = false;
};

struct UserFunction {
    std::string name;  // upper case
    int funcLine = 0;
    int endFuncLine = 0;
    // As the Func line lists them; read once when the function is registered, since that line cannot
    // change while the script runs.
    std::vector<FunctionParameter> parameters;
};

struct TagEntry {
    std::string label;  // the TAG line's text after "TAG "
    int line = 0;
};

}  // namespace tavrix
