// Built-ins that answer several values answer a one-dimensional array of them.
#pragma once

#include <cstdint>
#include <vector>

#include "script/script_value.h"

namespace tavrix {

// `result` becomes an array holding `items` in order; false (and `result` untouched) when that would be more
// elements than an array may hold.
inline bool SetValueList(ScriptValue& result, std::vector<ScriptValue> items) {
    if (items.empty() || items.size() > static_cast<std::uint64_t>(kMaxArrayElements)) return false;
    const std::int32_t size = static_cast<std::int32_t>(items.size());
    result.MakeArray(1, &size);
    for (std::int32_t i = 0; i < size; ++i) result.Element(i) = std::move(items[static_cast<std::size_t>(i)]);
    return true;
}

}  // namespace tavrix
