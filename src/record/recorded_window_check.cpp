#include "record/recorded_window_check.h"

#include <algorithm>

#include "base/app_title.h"
#include "platform/precise_sleep.h"
#include "record/active_win_path.h"

namespace tavrix {

namespace {

std::string MissingWindowText(const std::string& title, bool useSimilarWin) {
    std::string text = "Cannot find window or application titled '" + title;
    if (useSimilarWin) {
        text +=
            "' that was open during recording.\n\nIf inputs do not associate with any window, edit the robot "
            "and uncheck the option 'Enable RecWin Technology for this robot'.";
    } else {
        text +=
            "' that was open during recording.\n\nIf the window title changes every time you run the robot, "
            "edit the robot and check the option 'Enable to run with other similar files or window titles'.";
    }
    return text;
}

// Windows already found for earlier records of the same program: the one of the same index is the window to
// use, those of other indexes are taken.
void PresetFromEarlierRecords(CActiveWinPath& search, CMarquel_ScriptFile& script, int k,
                              const RecWinInfo& target) {
    if (target.WinIndex <= 0) return;
    for (int j = 0; j < k; ++j) {
        const RecWinInfo& earlier = script.Window(j);
        if (earlier.WinPath != target.WinPath) continue;
        if (earlier.WinIndex == target.WinIndex) {
            search.exactWindow = earlier.Window;
            return;
        }
        auto& excluded = search.excludedWindows;
        if (std::find(excluded.begin(), excluded.end(), earlier.Window) == excluded.end()) {
            excluded.push_back(earlier.Window);
        }
    }
}

bool FindWithRetries(Platform& platform, CMarquel_ScriptFile& script, int k,
                     const RecordedWindowSettings& settings) {
    RecWinInfo target = script.Window(k);
    for (int attempt = 0; attempt < kRecordedWindowAttempts; ++attempt) {
        CActiveWinPath search(platform);
        PresetFromEarlierRecords(search, script, k, target);
        if (search.FindAndActivateWindow(target, true)) {
            script.Window(k).Window = target.Window;
            return true;
        }
        if (settings.useSimilarWin && search.FindAndActivateWindow(target, false)) {
            script.Window(k) = target;
            return true;
        }
        platform.clock.Sleep(kRecordedWindowRetryMs);
    }
    platform.dialogs.ShowMessageBox(WindowId{}, MissingWindowText(target.WinTitle, settings.useSimilarWin),
                                    std::string(kAppTitle) + " Error", mb::kIconError);
    return false;
}

}  // namespace

bool RecordedWindowCheck(Platform& platform, CMarquel_ScriptFile& script, int line,
                         const RecordedWindowSettings& settings) {
    const std::optional<int> k = script.LineWindow(line);
    if (!k) return true;
    if (*k < 0 || *k >= script.WindowCount()) return false;
    if (!FindWithRetries(platform, script, *k, settings)) return false;
    PreciseSleep(platform.clock, settings.winWaitDelayMs);
    return true;
}

}  // namespace tavrix
