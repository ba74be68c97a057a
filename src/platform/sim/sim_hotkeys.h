// Hotkeys of the simulated desktop: registrations kept in a table, and a test-control press that reaches the
// registered function through the simulated message queue, as WM_HOTKEY does.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/hotkeys.h"
#include "platform/sim/sim_messages.h"

namespace tavrix {

class SimHotkeys : public Hotkeys {
  public:
    explicit SimHotkeys(SimMessages& messages) : messages_(messages) {}

    bool Register(int id, unsigned modifiers, std::uint8_t vk, std::function<void()> onPress) override;
    void Unregister(int id) override { registered_.erase(id); }
    int GlobalAtom(const std::string& text) override;

    // Test control. `TakeByOtherProgram` makes a combination refuse registration. `Press` queues the press of
    // a combination for the next pump and answers whether a registration had it.
    void TakeByOtherProgram(unsigned modifiers, std::uint8_t vk) { taken_.insert({modifiers, vk}); }
    bool Press(unsigned modifiers, std::uint8_t vk);
    bool IsRegistered(int id) const { return registered_.count(id) != 0; }
    std::size_t RegisteredCount() const { return registered_.size(); }

  private:
    using Combination = std::pair<unsigned, std::uint8_t>;
    struct Registration {
        Combination combination;
        std::function<void()> onPress;
    };

    SimMessages& messages_;
    std::map<int, Registration> registered_;
    std::set<Combination> taken_;
    std::map<std::string, int> atoms_;  // by the text with its ASCII letters lower-cased
};

}  // namespace tavrix
