#include "script/variable_table.h"

#include "script/code_page.h"

namespace tavrix {

ScriptValue* VariableScope::Find(const std::string& upperName) {
    auto it = entries_.find(upperName);
    return it == entries_.end() ? nullptr : it->second.value();
}

void VariableScope::Set(const std::string& upperName, const ScriptValue& value) {
    Entry& entry = entries_[upperName];
    if (ScriptValue* existing = entry.value()) {
        *existing = value;
    } else {
        entry.owned = std::make_unique<ScriptValue>(value);
    }
}

void VariableScope::Set(const std::string& upperName, ScriptValue&& value) {
    Entry& entry = entries_[upperName];
    if (ScriptValue* existing = entry.value()) {
        *existing = std::move(value);
    } else {
        entry.owned = std::make_unique<ScriptValue>(std::move(value));
    }
}

void VariableScope::SetAlias(const std::string& upperName, ScriptValue* target) {
    Entry& entry = entries_[upperName];
    entry.owned.reset();
    entry.alias = target;
}

VariableScope& VariableTable::ScopeFor(VariableMode mode) {
    if (mode == VariableMode::Global || locals_.empty()) return global_;
    return *locals_.back();
}

void VariableTable::CreateVariable(const std::string& name, const ScriptValue& value, VariableMode mode) {
    ++epoch_;
    ScopeFor(mode).Set(UpperCase1252(name), value);
}

void VariableTable::CreateLocal(const std::string& name, ScriptValue value) {
    ++epoch_;
    ScopeFor(VariableMode::Local).Set(UpperCase1252(name), std::move(value));
}

ScriptValue* VariableTable::LookupVariable(const std::string& name, VariableMode mode) {
    std::string upper = UpperCase1252(name);
    if (mode != VariableMode::Normal) return ScopeFor(mode).Find(upper);
    if (!locals_.empty()) {
        if (ScriptValue* local = locals_.back()->Find(upper)) return local;
    }
    return global_.Find(upper);
}

ScriptValue* VariableTable::LookupVariable(const ScriptToken& token) {
    NameCache& cache = token.cache;
    if (cache.owner == this && cache.epoch == epoch_) return static_cast<ScriptValue*>(cache.found);
    ScriptValue* slot = LookupVariable(token.name());
    cache.owner = this;
    cache.epoch = epoch_;
    cache.found = slot;
    return slot;
}

bool VariableTable::CreateAlias(const std::string& name, ScriptValue* target) {
    if (locals_.empty()) return false;
    ++epoch_;
    locals_.back()->SetAlias(UpperCase1252(name), target);
    return true;
}

void VariableTable::PushScope() {
    ++epoch_;
    locals_.push_back(std::make_unique<VariableScope>());
}

void VariableTable::PopScope() {
    ++epoch_;
    if (!locals_.empty()) locals_.pop_back();
}

int VariableTable::VariableExists(const std::string& name) {
    std::string upper = UpperCase1252(name);
    if (!locals_.empty() && locals_.back()->Find(upper)) return -1;
    return global_.Find(upper) ? 1 : 0;
}

}  // namespace tavrix
