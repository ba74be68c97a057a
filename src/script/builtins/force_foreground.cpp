#include "script/builtins/force_foreground.h"

#include <array>
#include <utility>

namespace tavrix {

namespace {

using ThreadPair = std::pair<std::uint32_t, std::uint32_t>;

// The system lets a thread set the foreground once it shares input with the foreground thread; pressing Alt
// counts as user input, which lifts the lock as well.
void TapAltTwice(Input& input) {
    const auto scan = static_cast<std::uint8_t>(input.ScanCodeOf(key::kMenu));
    for (int i = 0; i < 2; ++i) {
        input.SendKeyEvent(key::kMenu, scan, 0);
        input.SendKeyEvent(key::kMenu, scan, key::kEventKeyUp);
    }
}

}  // namespace

void ForceForeground(Input& input, WindowId window) {
    if (!window) return;  // a window that was not found: nothing to bring forward, and no threads to join
    WindowId foreground = input.ForegroundWindow();
    if (!foreground) foreground = input.TaskbarWindow();
    if (window == foreground) return;
    if (input.IsMinimized(window)) input.RestoreWindow(window);
    if (input.SetForegroundWindow(window)) return;

    const std::uint32_t own = input.CurrentThreadId();
    const std::uint32_t windowThread = input.WindowThreadId(window);
    const std::uint32_t foregroundThread = input.WindowThreadId(foreground);
    const std::array<ThreadPair, 3> pairs = {ThreadPair{own, windowThread}, ThreadPair{own, foregroundThread},
                                             ThreadPair{foregroundThread, windowThread}};
    for (const auto& [from, to] : pairs) input.AttachThreadInput(from, to, true);
    if (!input.SetForegroundWindow(window)) {
        TapAltTwice(input);
        input.SetForegroundWindow(window);
    }
    for (const auto& [from, to] : pairs) input.AttachThreadInput(from, to, false);
}

}  // namespace tavrix
