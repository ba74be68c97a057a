// Small pieces the window and control built-ins share: array results and the pause after a window change.
#pragma once

#include <initializer_list>

#include "script/engine.h"

namespace tavrix {

inline void SetIntegerArray(ScriptValue& result, std::initializer_list<int> values) {
    const std::int32_t size = static_cast<std::int32_t>(values.size());
    result.MakeArray(1, &size);
    std::int64_t i = 0;
    for (int v : values) result.Element(i++).SetInteger(v);
}

// The pause that lets a window settle after it was changed.
inline void WinWaitDelay(CMarquel_Script& engine) {
    const int ms = engine.options.winWaitDelay;
    engine.platform.clock.Sleep(ms > 0 ? static_cast<std::uint32_t>(ms) : 0);
}

}  // namespace tavrix
