// Script variables: one global scope that lives as long as the engine, and a stack of local scopes, one per
// running user function. Only the innermost local scope is ever searched.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "script/script_value.h"
#include "script/tokens.h"

namespace tavrix {

// Where a declaration puts a variable, and where a lookup searches.
enum class VariableMode { Normal, Dim = Normal, Local, Global };

class VariableScope {
  public:
    // The value of `upperName`, or null.
    ScriptValue* Find(const std::string& upperName);
    // Sets the value, creating the entry; an alias entry's target is overwritten.
    void Set(const std::string& upperName, const ScriptValue& value);
    void Set(const std::string& upperName, ScriptValue&& value);
    // An alias entry pointing at `target`, which this scope does not own.
    void SetAlias(const std::string& upperName, ScriptValue* target);

  private:
    struct Entry {
        std::unique_ptr<ScriptValue> owned;
        ScriptValue* alias = nullptr;
        ScriptValue* value() { return alias ? alias : owned.get(); }
    };
    std::unordered_map<std::string, Entry> entries_;
};

class VariableTable {
  public:
    void CreateVariable(const std::string& name, const ScriptValue& value, VariableMode mode);
    // CreateVariable with mode Local, taking the value over.
    void CreateLocal(const std::string& name, ScriptValue value);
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
    std::size_t LocalDepth() const { return locals_.size(); }

  private:
    VariableScope& ScopeFor(VariableMode mode);

    VariableScope global_;
    std::vector<std::unique_ptr<VariableScope>> locals_;
    std::uint64_t epoch_ = 1;
};

}  // namespace tavrix
