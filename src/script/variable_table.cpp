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
    ScopeFor(mode).Set(UpperCase1252(name), value);
}

ScriptValue* VariableTable::LookupVariable(const std::string& name, VariableMode mode) {
    std::string upper = UpperCase1252(name);
    if (mode != VariableMode::Normal) return ScopeFor(mode).Find(upper);
    if (!locals_.empty()) {
        if (ScriptValue* local = locals_.back()->Find(upper)) return local;
    }
    return global_.Find(upper);
}

bool VariableTable::CreateAlias(const std::string& name, ScriptValue* target) {
    if (locals_.empty()) return false;
    locals_.back()->SetAlias(UpperCase1252(name), target);
    return true;
}

void VariableTable::PushScope() {
    locals_.push_back(std::make_unique<VariableScope>());
}

void VariableTable::PopScope() {
    if (!locals_.empty()) locals_.pop_back();
}

int VariableTable::VariableExists(const std::string& name) {
    std::string upper = UpperCase1252(name);
    if (!locals_.empty() && locals_.back()->Find(upper)) return -1;
    return global_.Find(upper) ? 1 : 0;
}

}  // namespace tavrix
