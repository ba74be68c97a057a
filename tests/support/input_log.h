// Compact text of the simulated desktop's input log, so that a test states a whole key sequence in one line:
// "+41" key A down, "-41" up, an "x" after the code for the extended flag; "P+41"/"P-41" a posted WM_KEYDOWN
// or WM_KEYUP, "S+41"/"S-41" the system-key forms; with windows also "attach(from,to)", "detach(from,to)",
// "fg(window)" and "restore(window)". Mouse events: "move(x,y)" an absolute move on the 0-65535 scale,
// "rel(dx,dy)" a relative one, "LD"/"LU", "RD"/"RU", "MD"/"MU" the buttons, "wheel(120)"; "block(1)".
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/sim/sim_input.h"

namespace tavrix::test {

inline std::string Hex2(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

inline std::string RenderMouseEvent(const InputEvent& e) {
    const auto pair = [](const char* name, int a, int b) {
        return std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
    };
    if (e.flags & mouse::kMove) return pair((e.flags & mouse::kAbsolute) ? "move" : "rel", e.x, e.y);
    if (e.flags & mouse::kWheel) return "wheel(" + std::to_string(e.data) + ")";
    switch (e.flags) {
        case mouse::kLeftDown:
            return "LD";
        case mouse::kLeftUp:
            return "LU";
        case mouse::kRightDown:
            return "RD";
        case mouse::kRightUp:
            return "RU";
        case mouse::kMiddleDown:
            return "MD";
        case mouse::kMiddleUp:
            return "MU";
        default:
            return "mouse(" + std::to_string(e.flags) + ")";
    }
}

inline std::string RenderEvent(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            return std::string((e.flags & key::kEventKeyUp) ? "-" : "+") + Hex2(e.vk) +
                   ((e.flags & key::kEventExtended) ? "x" : "");
        case InputEvent::Kind::Posted: {
            const bool sys = e.message == key::kMsgSysKeyDown || e.message == key::kMsgSysKeyUp;
            const bool up = e.message == key::kMsgKeyUp || e.message == key::kMsgSysKeyUp;
            return std::string(sys ? "S" : "P") + (up ? "-" : "+") + Hex2(e.wParam);
        }
        case InputEvent::Kind::Attach:
            return std::string(e.attach ? "attach(" : "detach(") + std::to_string(e.fromThread) + "," +
                   std::to_string(e.toThread) + ")";
        case InputEvent::Kind::Foreground:
            return "fg(" + std::to_string(e.window.value) + ")";
        case InputEvent::Kind::Restore:
            return "restore(" + std::to_string(e.window.value) + ")";
        case InputEvent::Kind::Mouse:
            return RenderMouseEvent(e);
        case InputEvent::Kind::Block:
            return std::string("block(") + (e.attach ? "1" : "0") + ")";
    }
    return "?";
}

// Keys and posted messages only, unless `withWindows`.
inline std::string RenderLog(const std::vector<InputEvent>& log, bool withWindows = false) {
    std::string text;
    for (const InputEvent& e : log) {
        const bool keyish = e.kind == InputEvent::Kind::Key || e.kind == InputEvent::Kind::Posted;
        if (!keyish && !withWindows) continue;
        if (!text.empty()) text += ' ';
        text += RenderEvent(e);
    }
    return text;
}

}  // namespace tavrix::test
