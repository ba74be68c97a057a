// Script variables: one global scope that lives as long as the engine, and a stack of local scopes, one per
// running user function. Only the innermost local scope is ever searched.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "script/script_value.h"
#include "script/tokens.h"

namespace tavrix {

// Where a declaration puts a variable, and where a lookup searches.
enum class VariableMode { Normal, Dim = Normal, Local, Global };

// An ordered list of entries; a function's few locals are searched in order, a scope of many through an
// index.
class VariableScope {
  public:
    // The value of `upperName`, or null.
    ScriptValue* Find(const std::string& upperName);
    // Sets the value, creating the entry; an alias entry's target is overwritten.
    void Set(const std::string& upperName, const ScriptValue& value);
    void Set(const std::string& upperName, ScriptValue&& value);
    // An alias entry pointing at `target`, which this scope does not own.
    void SetAlias(const std::string& upperName, ScriptValue* target);
    // Forgets every entry and releases what the owned values hold; the places are used again by the next
    // function that runs in this scope.
    void Reset();

  private:
    struct Entry {
        std::string name;
        std::unique_ptr<ScriptValue> owned;
        ScriptValue* alias = nullptr;
        ScriptValue* value() { return alias ? alias : owned.get(); }
    };
    Entry* FindEntry(const std::string& upperName);
    Entry& NewEntry(const std::string& upperName);
    ScriptValue& OwnedValue(const std::string& upperName);

    std::vector<Entry> entries_;  // the first `live_` are in use
    std::size_t live_ = 0;
    std::unordered_map<std::string, std::size_t> index_;  // once the scope has many entries
};

class VariableTable {
  public:
    void CreateVariable(const std::string& name, const ScriptValue& value, VariableMode mode);
    // CreateVariable with mode Local, taking the value over; the name token's upper-case name is kept in it.
    void CreateLocal(const ScriptToken& name, ScriptValue value);
    ScriptValue* LookupVariable(const std::string& name, VariableMode mode = VariableMode::Normal);
    // LookupVariable (mode normal) of a Variable token's name. The answer is kept in the token until a
    // variable, alias or scope comes or goes.
    ScriptValue* LookupVariable(const ScriptToken& token);
    // False when no local scope exists.
    bool CreateAlias(const std::string& name, ScriptValue* target);
    void PushScope();
    void PopScope();
    // -1 when the innermost local scope has the name, 1 when only the global scope has it, else 0.
    int VariableExists(const std::string& name);
    std::size_t LocalDepth() const { return depth_; }

  private:
    VariableScope& ScopeFor(VariableMode mode);
    ScriptValue* FindNormal(const std::string& upperName);

    VariableScope global_;
    // The first `depth_` are the running functions' scopes; the rest wait for the next calls.
    std::vector<std::unique_ptr<VariableScope>> locals_;
    std::size_t depth_ = 0;
    std::uint64_t epoch_ = 1;
};

}  // namespace tavrix
