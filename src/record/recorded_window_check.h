// The check the run loop makes before a line recorded in a window: that window (or, when allowed, a similar
// one of the same program) is brought back to the front at its recorded place, or the run ends.
#pragma once

#include "platform/platform.h"
#include "script/script_file.h"

namespace tavrix {

struct RecordedWindowSettings {
    bool useSimilarWin = false;
    int winWaitDelayMs = 250;
};

inline constexpr int kRecordedWindowAttempts = 40;
inline constexpr std::uint32_t kRecordedWindowRetryMs = 500;

// True when the line may run; false ends the run (after a message when the window could not be found).
bool RecordedWindowCheck(Platform& platform, CMarquel_ScriptFile& script, int line,
                         const RecordedWindowSettings& settings);

}  // namespace tavrix
