#include "playback/hotkey_dispatch.h"

namespace tavrix {

HotkeyDecision DecideHotkey(int id, const HotkeyDispatchState& state, const std::vector<CRobot>& robots,
                            CHotkeyRegistry& registry) {
    if (id == 0) return {};
    const int stopRecording = registry.HotkeyId(kStopRecordingHotkey);
    // While an editor is open only the stop-recording hotkey counts, once per hotkey recording.
    if (state.editorOpen) {
        if (id == stopRecording && state.hotkeyRecording && !state.stopRecordingUsed) {
            return {HotkeyAction::StopRecording};
        }
        return {};
    }
    if (id == stopRecording) return {};
    if (id == registry.HotkeyId(kRecordHotkey)) return {HotkeyAction::StartHotkeyRecording};
    for (std::size_t i = 0; i < robots.size(); ++i) {
        const CRobot& robot = robots[i];
        if (robot.Enable == 0) continue;
        const int index = static_cast<int>(i);
        if (registry.HotkeyId(robot.StartKey) == id) {
            // A start press during a run would nest a second run inside it.
            if (state.running) return {};
            return {HotkeyAction::StartRobot, index};
        }
        if (registry.HotkeyId(robot.EndKey) == id) return {HotkeyAction::StopRun, index};
    }
    return {};
}

}  // namespace tavrix
