// What a hotkey press means for the main window, decided from its flags and its robot table.
#pragma once

#include <vector>

#include "playback/hotkey_registry.h"
#include "robot/robot.h"

namespace tavrix {

// The main window's flags a press is judged by.
struct HotkeyDispatchState {
    bool editorOpen = false;         // a robot editor opened from the main window is open
    bool hotkeyRecording = false;    // that editor is the one the record hotkey opened
    bool stopRecordingUsed = false;  // Ctrl+Alt+S has stopped the current hotkey recording already
    bool running = false;            // a robot run is in progress (or about to start)
};

enum class HotkeyAction {
    Ignore,
    StopRecording,         // stop the hotkey recording and bring its editor to the front
    StartHotkeyRecording,  // open the editor and record a new robot
    StartRobot,            // run the robot at `robot`
    StopRun,               // set both halves of the stop request, whichever robot runs
};

struct HotkeyDecision {
    HotkeyAction action = HotkeyAction::Ignore;
    int robot = -1;  // the table index of StartRobot and StopRun
    bool operator==(const HotkeyDecision&) const = default;
};

// The first enabled robot of the table whose start or end hotkey has the identifier decides; the reserved
// hotkeys win over robots that share their identifier.
HotkeyDecision DecideHotkey(int id, const HotkeyDispatchState& state, const std::vector<CRobot>& robots,
                            CHotkeyRegistry& registry);

}  // namespace tavrix
