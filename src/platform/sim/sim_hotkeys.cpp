#include "platform/sim/sim_hotkeys.h"

namespace tavrix {

bool SimHotkeys::Register(int id, unsigned modifiers, std::uint8_t vk, std::function<void()> onPress) {
    const Combination combination{modifiers, vk};
    if (registered_.count(id) || taken_.count(combination)) return false;
    for (const auto& [other, registration] : registered_) {
        if (registration.combination == combination) return false;
    }
    registered_[id] = {combination, std::move(onPress)};
    return true;
}

bool SimHotkeys::Press(unsigned modifiers, std::uint8_t vk) {
    for (const auto& [id, registration] : registered_) {
        if (registration.combination != Combination{modifiers, vk}) continue;
        // Looked up again when the message arrives: a hotkey released meanwhile delivers nothing.
        messages_.Post([this, id = id] {
            auto it = registered_.find(id);
            if (it == registered_.end()) return;
            std::function<void()> onPress = it->second.onPress;  // the function may release its own hotkey
            onPress();
        });
        return true;
    }
    return false;
}

}  // namespace tavrix
