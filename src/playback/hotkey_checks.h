// The checks the robot editor makes of a hotkey text before it keeps it: free of other robots, and one that
// may serve as a robot hotkey at all. Each shows its own message on refusal.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "robot/robot.h"

namespace tavrix {

inline constexpr char kHotkeyExamples[] = "'Ctrl + Shift + Alt + M', 'Ctrl + K', 'Ctrl + Shift + 9'";
inline constexpr char kStartKeyTakenMessage[] =
    "Start hotkey you specified for this robot has been taken by another robot.\n\n"
    "You may try to use different hotkeys like:\n";
inline constexpr char kEndKeyTakenMessage[] =
    "End hotkey you specified for this robot has been taken by another robot.\n\n"
    "You may try to use different hotkeys like:\n";
inline constexpr char kHotkeyNotSetMessage[] =
    "Robot's Start/End Hotkey is not set. Please set the start/End Hotkey for robot.";
inline constexpr char kReservedHotkeyMessage[] =
    "Hotkeys 'Ctrl+Alt+R' and 'Ctrl+Alt+S' are reserved for recording robots.\n\n"
    "Please set the Start/End Hotkey for robot.";
inline constexpr char kF12Message[] =
    "Key <F12> is reserved by Windows and it can not be used as Start/End Hotkey.\n\nPlease use another "
    "hotkey.";

// Where the messages go.
struct HotkeyCheckOwner {
    Dialogs& dialogs;
    WindowId window;
};

// A start hotkey must differ (letter case aside) from the start and end hotkeys of every robot but the one
// at `editIndex` (-1 while a new robot is made), enabled or not.
bool StartKeyIsFree(const std::string& text, const std::vector<CRobot>& robots, int editIndex,
                    const HotkeyCheckOwner& owner);
// An end hotkey must differ only from the other robots' start hotkeys: robots may share one end hotkey.
bool EndKeyIsFree(const std::string& text, const std::vector<CRobot>& robots, int editIndex,
                  const HotkeyCheckOwner& owner);
// Refuses "None", the two reserved hotkeys, a modifier without a key and anything holding <F12>.
bool ValidateHotkeyText(const std::string& text, const HotkeyCheckOwner& owner);

}  // namespace tavrix
