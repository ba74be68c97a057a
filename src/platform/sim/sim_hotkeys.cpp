#include "platform/sim/sim_hotkeys.h"

#include <cctype>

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

// String atoms are numbered from 0xC000 up, as the system numbers them.
int SimHotkeys::GlobalAtom(const std::string& text) {
    constexpr int kFirstAtom = 0xC000;
    constexpr int kLastAtom = 0xFFFF;
    if (text.empty()) return 0;
    std::string key = text;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = atoms_.try_emplace(key, kFirstAtom + static_cast<int>(atoms_.size())).first;
    if (it->second <= kLastAtom) return it->second;
    atoms_.erase(it);
    return 0;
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
