// The simulated desktop's input log as a timeline: each event in the compact form of the input log, with the
// virtual time between events written as "+ms" (rounded, only where at least 1 ms passed), and the time from
// the last event to the end of the run at the end. So a click reads "LD +10 LU +10".
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/sim_input.h"
#include "support/input_log.h"

namespace tavrix::test {

inline std::string Gap(std::int64_t fromUs, std::int64_t toUs) {
    const auto ms = static_cast<std::int64_t>(std::llround(static_cast<double>(toUs - fromUs) / 1000.0));
    return ms >= 1 ? "+" + std::to_string(ms) : std::string();
}

// Keys, posted keys, mouse and block events from `startUs` on; `endUs` is the end of the run.
inline std::string Timeline(const std::vector<InputEvent>& log, std::int64_t startUs, std::int64_t endUs) {
    std::string text;
    auto add = [&text](const std::string& part) {
        if (part.empty()) return;
        if (!text.empty()) text += ' ';
        text += part;
    };
    std::int64_t last = startUs;
    for (const InputEvent& e : log) {
        const bool shown = e.kind == InputEvent::Kind::Key || e.kind == InputEvent::Kind::Posted ||
                           e.kind == InputEvent::Kind::Mouse || e.kind == InputEvent::Kind::Block;
        if (!shown) continue;
        add(Gap(last, e.atUs));
        add(RenderEvent(e));
        last = e.atUs;
    }
    add(Gap(last, endUs));
    return text;
}

}  // namespace tavrix::test
