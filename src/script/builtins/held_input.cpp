#include "script/builtins/held_input.h"

#include <algorithm>
#include <array>

namespace tavrix {

namespace {

struct ButtonEvents {
    unsigned down;
    unsigned up;
};

constexpr std::array<ButtonEvents, 3> kButtons = {{
    {mouse::kLeftDown, mouse::kLeftUp},
    {mouse::kRightDown, mouse::kRightUp},
    {mouse::kMiddleDown, mouse::kMiddleUp},
}};

}  // namespace

void HeldInput::Pressed(const Held& held) {
    // A key pressed again while down (as a held key repeats) is still one key to let go of.
    if (std::find(held_.begin(), held_.end(), held) == held_.end()) held_.push_back(held);
}

void HeldInput::Released(const Held& held) {
    std::erase(held_, held);
}

void HeldInput::SendKeyEvent(std::uint8_t vk, std::uint8_t scan, unsigned flags) {
    system_.SendKeyEvent(vk, scan, flags);
    const Held key{false, vk, scan, flags & key::kEventExtended};
    if (flags & key::kEventKeyUp) {
        Released(key);
    } else {
        Pressed(key);
    }
}

void HeldInput::SendMouseEvent(unsigned flags, int x, int y, int data) {
    system_.SendMouseEvent(flags, x, y, data);
    // One event may carry both a press and a release; the system presses first.
    for (const ButtonEvents& button : kButtons) {
        if (flags & button.down) Pressed({true, 0, 0, button.up});
        if (flags & button.up) Released({true, 0, 0, button.up});
    }
}

void HeldInput::ReleaseHeld() {
    std::vector<Held> held;
    held.swap(held_);
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        if (it->button) {
            system_.SendMouseEvent(it->flags, 0, 0, 0);
        } else {
            system_.SendKeyEvent(it->vk, it->scan, it->flags | key::kEventKeyUp);
        }
    }
}

}  // namespace tavrix
