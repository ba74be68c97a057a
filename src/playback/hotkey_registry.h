// Robot hotkeys as system hotkeys: the identifier of a hotkey text, and its registration and release on
// behalf of the main window, which gets every press as a call with the identifier.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "robot/robot.h"

namespace tavrix {

// The program's own hotkeys, in key notation: Ctrl+Alt+R opens the editor and records, Ctrl+Alt+S stops that
// recording.
inline constexpr char kRecordHotkey[] = "^!r";
inline constexpr char kStopRecordingHotkey[] = "^!s";

// What became of one registration.
enum class HotkeyRegistration {
    Registered,   // the system took it for us
    AlreadyOurs,  // we hold that identifier already (an end hotkey shared by several robots)
    Refused,      // the system refused it: another program holds the combination
    NotAHotkey,   // "None", empty, or a text that does not parse: nothing to register
};

// Which of a robot's two hotkeys the system refused at their last registration.
struct HotkeyRefusal {
    bool start = false;
    bool end = false;
    bool any() const { return start || end; }
    bool operator==(const HotkeyRefusal&) const = default;
};

class CHotkeyRegistry {
  public:
    // `onPress` gets the identifier of every press of a hotkey registered here.
    CHotkeyRegistry(Platform& platform, std::function<void(int id)> onPress);
    ~CHotkeyRegistry();
    CHotkeyRegistry(const CHotkeyRegistry&) = delete;
    CHotkeyRegistry& operator=(const CHotkeyRegistry&) = delete;

    // The identifier of a hotkey text (a display text such as "Ctrl + Shift + M" or a key notation such as
    // "^!r"): the atom of its lower-cased key notation, so texts that differ only in letter case share it; 0
    // when the text sets no hotkey ("None", empty) or its notation does not parse.
    int HotkeyId(const std::string& text);
    // The hotkey_mod bits of the text's notation; 0 when it sets no hotkey.
    unsigned ModifiersOf(const std::string& text);

    HotkeyRegistration RegisterRobotHotkey(const std::string& text);
    void UnregisterRobotHotkey(const std::string& text);

    // For every enabled robot in table order, the start hotkey and then the end hotkey. Registering answers
    // what the system refused, one entry per robot (nothing for a disabled one).
    std::vector<HotkeyRefusal> RegisterAllRobotHotkeys(const std::vector<CRobot>& robots);
    void UnregisterAllRobotHotkeys(const std::vector<CRobot>& robots);

    // Whether the identifier is registered by us now.
    bool Holds(int id) const { return held_.count(id) != 0; }

  private:
    struct Notation {
        int id = 0;
        unsigned modifiers = 0;
        std::uint8_t vk = 0;
    };
    const Notation& Lookup(const std::string& text);

    Platform& platform_;
    std::function<void(int)> onPress_;
    // Atoms are never given back, so a notation's identifier is looked up once.
    std::map<std::string, Notation> notations_;
    std::set<int> held_;
};

// Registers both hotkeys of one robot and tells which the system refused.
HotkeyRefusal RegisterRobotHotkeys(CHotkeyRegistry& registry, const CRobot& robot);

}  // namespace tavrix
