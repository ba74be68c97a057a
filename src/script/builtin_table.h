// The built-in functions: their names and argument counts in the fixed order of the language (a Builtin token
// carries the index), the calling convention, and the rows by which each family file supplies its handlers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "script/inline_stack.h"
#include "script/script_value.h"

namespace tavrix {

class CMarquel_Script;

// The arguments of one call, in order; reading past the end gives the Number 0.
class ArgumentList {
  public:
    void Append(ScriptValue value) { values_.Push(std::move(value)); }
    // A new last argument for the caller to fill.
    ScriptValue& AppendSlot() { return values_.Push(); }
    std::size_t Count() const { return values_.Size(); }
    const ScriptValue& operator[](std::size_t i) const;

  private:
    InlineStack<ScriptValue, 6> values_;
};

// Status answered by a handler: ok, or a script error it has already reported (the run is stopping).
inline constexpr int kBuiltinOk = 0;
inline constexpr int kBuiltinFailed = 1;

// The result arrives preset to the integer 1 and the engine's error code to 0.
using BuiltinHandler = int (*)(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result);

inline constexpr int kBuiltinCount = 215;
inline constexpr int kAnyArgCount = 255;

struct BuiltinEntry {
    const char* name;
    std::uint8_t minArgs;
    std::uint8_t maxArgs;
};

// builtins: every name in language order.
extern const BuiltinEntry kBuiltinTable[kBuiltinCount];

// The index of an upper-case name, or -1.
int FindBuiltin(const std::string& upperName);

// One handler as a family file supplies it; the counts must repeat the table's.
struct BuiltinRow {
    const char* name;
    int minArgs;
    int maxArgs;
    BuiltinHandler handler;
};

using BuiltinFamily = std::span<const BuiltinRow>;

// The handler of each built-in by table index, gathered once from the rows of the families a program links.
// An index no family supplies keeps a null handler, which the engine answers with a script error.
class BuiltinRegistry {
  public:
    explicit BuiltinRegistry(std::span<const BuiltinFamily> families);
    BuiltinHandler Handler(int index) const { return handlers_[static_cast<std::size_t>(index)]; }
    const std::array<BuiltinHandler, kBuiltinCount>& Handlers() const { return handlers_; }

  private:
    std::array<BuiltinHandler, kBuiltinCount> handlers_{};
};

}  // namespace tavrix
