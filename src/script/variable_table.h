// Script variables: one global scope that lives as long as the engine, and a stack of local scopes, one per
// running user function. Only the innermost local scope is ever searched.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
    // `stamps` gives every change of any scope of the table a number of its own.
    explicit VariableScope(std::uint64_t& stamps) : stamps_(stamps), empty_(++stamps), stamp_(empty_) {}
    VariableScope(const VariableScope&) = delete;
    VariableScope& operator=(const VariableScope&) = delete;

    // Names this scope's entries as they are: while it is the same, a name found here stays where it was
    // found. Each scope has stamps of its own; the same names made again in the same order after a Reset
    // give the same stamp (their values keep their places), and an alias always a new one.
    std::uint64_t Stamp() const { return stamp_; }
    // The value of `upperName`, or null.
    ScriptValue* Find(const std::string& upperName);
    // Sets the value, creating the entry; an alias entry's target is overwritten.
    void Set(const std::string& upperName, const ScriptValue& value);
    // Sets a function's parameter, taking the value over. `name` is upper case and kept by the table
    // (VariableTable::Intern), so that it is known by its place: the parameters of the last call, made
    // again in the same order, come back to their entries without comparing texts. Inline, as every call
    // sets its parameters this way.
    void SetParameter(const std::string& name, ScriptValue&& value) {
        if (ScriptValue* returning = ReturningEntry(name)) {
            // Most arguments are Numbers.
            if (value.IsNumber()) {
                returning->SetNumber(value.AsNumber());
            } else {
                *returning = std::move(value);
            }
            return;
        }
        SetFound(name, std::move(value)).parameterName = &name;
    }
    void SetParameter(const std::string& name, const ScriptValue& value) {
        if (ScriptValue* returning = ReturningEntry(name)) {
            *returning = value;
            return;
        }
        SetFound(name, ScriptValue(value)).parameterName = &name;
    }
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
        // The kept name of the parameter the entry was last made for under the name it has; else null.
        const std::string* parameterName = nullptr;
        // The scope's stamp before and after this entry was last made under a name of its own.
        std::uint64_t stampBefore = 0;
        std::uint64_t stampAfter = 0;
        ScriptValue* value() { return alias ? alias : owned.get(); }
    };
    Entry* FindEntry(const std::string& upperName);
    Entry& NewEntry(const std::string& upperName);
    // The next entry when it comes back as the parameter it was last made for, in use again; else null.
    ScriptValue* ReturningEntry(const std::string& name) {
        // Below kIndexFrom entries since the last Reset, the scope has no index.
        // The end is compared as a place: the count of entries would take a division by their size.
        if (live_ + 1 >= kIndexFrom || entries_.data() + live_ == std::to_address(entries_.end()))
            return nullptr;
        Entry& entry = entries_.data()[live_];
        // The stamp names the entries made since the scope was empty, so an entry last made under this name
        // from this very stamp was made when none of them had the name, and none has it now.
        if (entry.parameterName != &name || entry.stampBefore != stamp_ || !entry.owned) return nullptr;
        ++live_;
        stamp_ = entry.stampAfter;
        entry.alias = nullptr;
        return entry.owned.get();
    }
    // Sets the entry of the name, made when there is none, and gives it.
    Entry& SetFound(const std::string& upperName, ScriptValue&& value);
    // Below this many entries a scope is searched in order.
    static constexpr std::size_t kIndexFrom = 12;
    ScriptValue& OwnedValue(const std::string& upperName);

    std::vector<Entry> entries_;  // the first `live_` are in use
    std::size_t live_ = 0;
    std::unordered_map<std::string, std::size_t> index_;  // once the scope has many entries
    std::uint64_t& stamps_;
    std::uint64_t empty_;
    std::uint64_t stamp_;
    void Touch() { stamp_ = ++stamps_; }
};

class VariableTable {
  public:
    VariableTable() = default;
    VariableTable(const VariableTable&) = delete;
    VariableTable& operator=(const VariableTable&) = delete;

    void CreateVariable(const std::string& name, const ScriptValue& value, VariableMode mode);
    // The table's own copy of an upper-case name, which lives as long as the table: what a scope's
    // SetParameter takes.
    const std::string& Intern(const std::string& upperName) { return *names_.insert(upperName).first; }
    // The scope a function's parameters go to: the innermost local one, or the global scope outside
    // functions.
    VariableScope& Innermost() { return *innermost_; }
    ScriptValue* LookupVariable(const std::string& name, VariableMode mode = VariableMode::Normal);
    // LookupVariable (mode normal) of a Variable token's name. The answer is kept in the token until a
    // name comes or goes in one of the two scopes searched, or another scope is the innermost: a global
    // read in a loop stays found across calls of functions.
    ScriptValue* LookupVariable(const ScriptToken& token) {
        const NameCache& cache = token.cache;
        if (cache.owner == this && cache.epoch == global_.Stamp() && cache.localEpoch == LocalStamp())
            return static_cast<ScriptValue*>(cache.found);
        return LookupAndKeep(token);
    }
    // False when no local scope exists.
    bool CreateAlias(const std::string& name, ScriptValue* target);
    void PushScope() {
        if (depth_ == locals_.size()) [[unlikely]]
            AddScope();
        innermost_ = locals_[depth_++].get();
    }
    void PopScope() {
        if (depth_ == 0) return;
        locals_[--depth_]->Reset();
        innermost_ = depth_ == 0 ? &global_ : locals_[depth_ - 1].get();
    }
    // -1 when the innermost local scope has the name, 1 when only the global scope has it, else 0.
    int VariableExists(const std::string& name);
    std::size_t LocalDepth() const { return depth_; }

  private:
    VariableScope& ScopeFor(VariableMode mode);
    ScriptValue* FindNormal(const std::string& upperName);
    ScriptValue* LookupAndKeep(const ScriptToken& token);
    void AddScope();
    // Outside functions the global scope's own stamp, which no local scope's can equal: every stamp is a
    // number of its own scope.
    std::uint64_t LocalStamp() const { return innermost_->Stamp(); }

    std::uint64_t stamps_ = 0;
    VariableScope global_{stamps_};
    // The first `depth_` are the running functions' scopes; the rest wait for the next calls.
    std::vector<std::unique_ptr<VariableScope>> locals_;
    std::size_t depth_ = 0;
    VariableScope* innermost_ = &global_;    // the scope Innermost() gives, kept as scopes come and go
    std::unordered_set<std::string> names_;  // Intern's: a set's elements keep their places
};

}  // namespace tavrix
