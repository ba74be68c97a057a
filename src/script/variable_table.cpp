#include "script/variable_table.h"

#include "base/code_page_1252.h"

namespace tavrix {

namespace {

// The upper-case name of a name token, worked out once and kept in it.
const std::string& UpperName(const ScriptToken& token) {
    if (token.cache.upper.empty()) token.cache.upper = UpperCase1252(token.name());
    return token.cache.upper;
}

}  // namespace

VariableScope::Entry* VariableScope::FindEntry(const std::string& upperName) {
    if (!index_.empty()) {
        auto it = index_.find(upperName);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }
    for (std::size_t i = 0; i < live_; ++i) {
        if (entries_[i].name == upperName) return &entries_[i];
    }
    return nullptr;
}

VariableScope::Entry& VariableScope::NewEntry(const std::string& upperName) {
    if (live_ == entries_.size()) entries_.emplace_back();
    Entry& entry = entries_[live_++];
    // A function's parameters, made afresh by every call, come back to the stamp of the last call, so that
    // the tokens of its lines keep the places they found.
    if (entry.stampAfter != 0 && entry.stampBefore == stamp_ && entry.name == upperName) {
        stamp_ = entry.stampAfter;
    } else {
        entry.name = upperName;
        entry.parameterName = nullptr;
        entry.stampBefore = stamp_;
        Touch();
        entry.stampAfter = stamp_;
    }
    entry.alias = nullptr;
    if (!index_.empty()) {
        index_.emplace(upperName, live_ - 1);
    } else if (live_ >= kIndexFrom) {
        for (std::size_t i = 0; i < live_; ++i) index_.emplace(entries_[i].name, i);
    }
    return entry;
}

ScriptValue& VariableScope::OwnedValue(const std::string& upperName) {
    Entry& entry = NewEntry(upperName);
    if (!entry.owned) entry.owned = std::make_unique<ScriptValue>();
    return *entry.owned;
}

ScriptValue* VariableScope::Find(const std::string& upperName) {
    Entry* entry = FindEntry(upperName);
    return entry ? entry->value() : nullptr;
}

void VariableScope::Set(const std::string& upperName, const ScriptValue& value) {
    if (Entry* entry = FindEntry(upperName)) {
        *entry->value() = value;
    } else {
        OwnedValue(upperName) = value;
    }
}

VariableScope::Entry& VariableScope::SetFound(const std::string& upperName, ScriptValue&& value) {
    Entry* entry = FindEntry(upperName);
    if (!entry) {
        entry = &NewEntry(upperName);
        if (!entry->owned) entry->owned = std::make_unique<ScriptValue>();
    }
    *entry->value() = std::move(value);
    return *entry;
}

void VariableScope::SetAlias(const std::string& upperName, ScriptValue* target) {
    Entry* entry = FindEntry(upperName);
    if (!entry) entry = &NewEntry(upperName);
    if (entry->owned) *entry->owned = ScriptValue();
    entry->alias = target;
    Touch();
}

void VariableScope::Reset() {
    for (std::size_t i = 0; i < live_; ++i) {
        Entry& entry = entries_[i];
        entry.alias = nullptr;
        if (entry.owned) entry.owned->Clear();
    }
    live_ = 0;
    if (!index_.empty()) index_.clear();
    stamp_ = empty_;
}

VariableScope& VariableTable::ScopeFor(VariableMode mode) {
    if (mode == VariableMode::Global || depth_ == 0) return global_;
    return *locals_[depth_ - 1];
}

void VariableTable::CreateVariable(const std::string& name, const ScriptValue& value, VariableMode mode) {
    ScopeFor(mode).Set(UpperCase1252(name), value);
}

ScriptValue* VariableTable::FindNormal(const std::string& upperName) {
    if (depth_ != 0) {
        if (ScriptValue* local = locals_[depth_ - 1]->Find(upperName)) return local;
    }
    return global_.Find(upperName);
}

ScriptValue* VariableTable::LookupVariable(const std::string& name, VariableMode mode) {
    std::string upper = UpperCase1252(name);
    if (mode != VariableMode::Normal) return ScopeFor(mode).Find(upper);
    return FindNormal(upper);
}

ScriptValue* VariableTable::LookupAndKeep(const ScriptToken& token) {
    ScriptValue* slot = FindNormal(UpperName(token));
    NameCache& cache = token.cache;
    cache.owner = this;
    cache.epoch = global_.Stamp();
    cache.localEpoch = LocalStamp();
    cache.found = slot;
    return slot;
}

bool VariableTable::CreateAlias(const std::string& name, ScriptValue* target) {
    if (depth_ == 0) return false;
    locals_[depth_ - 1]->SetAlias(UpperCase1252(name), target);
    return true;
}

void VariableTable::AddScope() {
    locals_.push_back(std::make_unique<VariableScope>(stamps_));
}

int VariableTable::VariableExists(const std::string& name) {
    std::string upper = UpperCase1252(name);
    if (depth_ != 0 && locals_[depth_ - 1]->Find(upper)) return -1;
    return global_.Find(upper) ? 1 : 0;
}

}  // namespace tavrix
