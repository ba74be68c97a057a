// System-wide hotkeys: a key combination registered under an identifier, and its presses, which reach the
// user-interface thread through its message queue (so a running robot sees them between two script lines).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tavrix {

// Modifier bits of a hotkey, as the system takes them.
namespace hotkey_mod {
inline constexpr unsigned kAlt = 1;
inline constexpr unsigned kCtrl = 2;
inline constexpr unsigned kShift = 4;
inline constexpr unsigned kWin = 8;
}  // namespace hotkey_mod

class Hotkeys {
  public:
    virtual ~Hotkeys() = default;
    // Registers `modifiers` + `vk` under `id`; every press then calls `onPress` on this thread while its
    // messages are pumped. False when the system refuses: the combination is taken (also by another program)
    // or the identifier is in use.
    virtual bool Register(int id, unsigned modifiers, std::uint8_t vk, std::function<void()> onPress) = 0;
    // Releases the identifier; a press still queued for it is dropped. Nothing happens for an unknown one.
    virtual void Unregister(int id) = 0;
    // The system-wide atom of a text, the identifier a hotkey is registered under: texts that differ only in
    // letter case share one; it lies in 0xC000-0xFFFF, so it never meets a script hotkey's small identifier;
    // 0 only when the system has no atom to give (an empty text among them). Each call adds a reference that
    // is never given back, so an atom, once handed out, stays the same for the life of the program.
    virtual int GlobalAtom(const std::string& text) = 0;
};

}  // namespace tavrix
