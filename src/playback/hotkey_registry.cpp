#include "playback/hotkey_registry.h"

#include "keys/hotkey_text.h"
#include "script/builtins/char_class_1252.h"
#include "script/builtins/hotkey_string.h"
#include "script/code_page.h"

namespace tavrix {

namespace {

unsigned ModifierBits(const HotkeyKeys& keys) {
    return (keys.alt ? hotkey_mod::kAlt : 0) | (keys.ctrl ? hotkey_mod::kCtrl : 0) |
           (keys.shift ? hotkey_mod::kShift : 0) | (keys.win ? hotkey_mod::kWin : 0);
}

// "None" reads as the plain key N; registered, it would take that key from every program of the desktop.
bool SetsNoHotkey(const std::string& text) {
    return text.empty() || UpperCase1252(text) == "NONE";
}

}  // namespace

CHotkeyRegistry::CHotkeyRegistry(Platform& platform, std::function<void(int id)> onPress)
    : platform_(platform), onPress_(std::move(onPress)) {}

CHotkeyRegistry::~CHotkeyRegistry() {
    for (int id : held_) platform_.hotkeys.Unregister(id);
}

const CHotkeyRegistry::Notation& CHotkeyRegistry::Lookup(const std::string& text) {
    const std::string notation = LowerCase1252(HotkeyTextToNotation(text));
    auto it = notations_.find(notation);
    if (it != notations_.end()) return it->second;
    Notation entry;
    std::optional<HotkeyKeys> keys =
        SetsNoHotkey(text) ? std::nullopt : ParseHotkeyString(platform_.input, notation);
    if (keys) {
        entry.id = platform_.hotkeys.GlobalAtom(notation);
        entry.modifiers = ModifierBits(*keys);
        entry.vk = keys->vk;
    }
    return notations_.emplace(notation, entry).first->second;
}

int CHotkeyRegistry::HotkeyId(const std::string& text) {
    return Lookup(text).id;
}

unsigned CHotkeyRegistry::ModifiersOf(const std::string& text) {
    return Lookup(text).modifiers;
}

HotkeyRegistration CHotkeyRegistry::RegisterRobotHotkey(const std::string& text) {
    const Notation& notation = Lookup(text);
    if (notation.id == 0) return HotkeyRegistration::NotAHotkey;
    if (Holds(notation.id)) return HotkeyRegistration::AlreadyOurs;
    const int id = notation.id;
    if (!platform_.hotkeys.Register(id, notation.modifiers, notation.vk, [this, id] { onPress_(id); })) {
        return HotkeyRegistration::Refused;
    }
    held_.insert(id);
    return HotkeyRegistration::Registered;
}

void CHotkeyRegistry::UnregisterRobotHotkey(const std::string& text) {
    const int id = HotkeyId(text);
    if (id == 0) return;
    platform_.hotkeys.Unregister(id);
    held_.erase(id);
}

HotkeyRefusal RegisterRobotHotkeys(CHotkeyRegistry& registry, const CRobot& robot) {
    HotkeyRefusal refusal;
    refusal.start = registry.RegisterRobotHotkey(robot.StartKey) == HotkeyRegistration::Refused;
    refusal.end = registry.RegisterRobotHotkey(robot.EndKey) == HotkeyRegistration::Refused;
    return refusal;
}

std::vector<HotkeyRefusal> CHotkeyRegistry::RegisterAllRobotHotkeys(const std::vector<CRobot>& robots) {
    std::vector<HotkeyRefusal> refusals(robots.size());
    for (std::size_t i = 0; i < robots.size(); ++i) {
        if (robots[i].Enable != 0) refusals[i] = RegisterRobotHotkeys(*this, robots[i]);
    }
    return refusals;
}

void CHotkeyRegistry::UnregisterAllRobotHotkeys(const std::vector<CRobot>& robots) {
    for (const CRobot& robot : robots) {
        if (robot.Enable == 0) continue;
        UnregisterRobotHotkey(robot.StartKey);
        UnregisterRobotHotkey(robot.EndKey);
    }
}

}  // namespace tavrix
