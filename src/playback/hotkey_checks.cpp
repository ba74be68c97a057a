#include "playback/hotkey_checks.h"

#include "app/app_title.h"
#include "script/code_page.h"

namespace tavrix {

namespace {

bool SameText(const std::string& a, const std::string& b) {
    return UpperCase1252(a) == UpperCase1252(b);
}

void Tell(const HotkeyCheckOwner& owner, const std::string& text) {
    owner.dialogs.ShowMessageBox(owner.window, text, kAppTitle, mb::kOk);
}

// Whether no robot but the one being edited has a hotkey that `taken` finds equal.
template <typename Taken>
bool FreeOfOthers(const std::vector<CRobot>& robots, int editIndex, Taken taken) {
    for (std::size_t i = 0; i < robots.size(); ++i) {
        if (static_cast<int>(i) != editIndex && taken(robots[i])) return false;
    }
    return true;
}

constexpr const char* kModifierOnlyTexts[] = {
    "Ctrl + Shift + Alt + ",
    "Ctrl + Shift + ",
    "Ctrl + Alt + ",
    "Shift + Alt + ",
    "Shift + ",
    "Ctrl + ",
    "Alt + ",
};

}  // namespace

bool StartKeyIsFree(const std::string& text, const std::vector<CRobot>& robots, int editIndex,
                    const HotkeyCheckOwner& owner) {
    if (FreeOfOthers(robots, editIndex, [&](const CRobot& robot) {
            return SameText(text, robot.StartKey) || SameText(text, robot.EndKey);
        })) {
        return true;
    }
    Tell(owner, std::string(kStartKeyTakenMessage) + kHotkeyExamples);
    return false;
}

bool EndKeyIsFree(const std::string& text, const std::vector<CRobot>& robots, int editIndex,
                  const HotkeyCheckOwner& owner) {
    if (FreeOfOthers(robots, editIndex,
                     [&](const CRobot& robot) { return SameText(text, robot.StartKey); })) {
        return true;
    }
    Tell(owner, std::string(kEndKeyTakenMessage) + kHotkeyExamples);
    return false;
}

bool ValidateHotkeyText(const std::string& text, const HotkeyCheckOwner& owner) {
    if (SameText(text, "None")) {
        Tell(owner, kHotkeyNotSetMessage);
        return false;
    }
    if (SameText(text, "Ctrl + Alt + R") || SameText(text, "Ctrl + Alt + S")) {
        Tell(owner, kReservedHotkeyMessage);
        return false;
    }
    for (const char* modifiersOnly : kModifierOnlyTexts) {
        if (!SameText(text, modifiersOnly)) continue;
        Tell(owner,
             "You can not specify key '" + text +
                 "' as Start or End Hotkey.\n\nPlease specify Start or End Hotkey like something below:\n" +
                 kHotkeyExamples + " or <F2>");
        return false;
    }
    if (text.find("<F12>") != std::string::npos) {
        Tell(owner, kF12Message);
        return false;
    }
    return true;
}

}  // namespace tavrix
