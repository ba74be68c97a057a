// Turns the desktop input events the hook library reports into action descriptions as they arrive: waits,
// mouse moves, button downs and ups, wheel turns, key downs and ups, each tied to the window it went to, and
// collects the windows involved. Stopping cleans the lines up for the editor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "robot/robot.h"

namespace tavrix {

class Recorder {
  public:
    // `dialog` is the window that owns the recording: clicks on it are not recorded. `hiddenStart` is set
    // when the recording was started by the record hotkey, whose own key releases must leave no trace.
    Recorder(Platform& platform, WindowId dialog, bool hiddenStart);

    // Empties what an earlier recording left and starts the clock. With `detailMoves`, every mouse move is
    // written; otherwise moves that follow each other quickly are merged.
    void Start(bool detailMoves);

    // The two hook messages: the mouse message and its lParam, the virtual-key code and its lParam.
    void OnMouseEvent(std::uint64_t message, std::uint64_t lParam);
    void OnKeyboardEvent(std::uint64_t keyCode, std::uint64_t lParam);

    // Ends the recording: writes the last merged move, drops unreleased keys, the record hotkey's releases
    // and trailing waits, calls `releaseHook`, then lets moves before waits survive faster runs.
    void Stop(const std::function<void()>& releaseHook);

    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<RecWinInfo>& WindowRecords() const { return windows_; }

  private:
    // Milliseconds since the last event handled; 0 for the first event, which starts the timing.
    std::uint32_t Elapsed(std::uint32_t now);
    void AppendWait(std::uint32_t ms, bool removableAtFasterSpeed);
    void FlushPendingMove();
    // " At Win [n]" when `window` is not the window of the last record, after adding its record; otherwise
    // the empty text.
    std::string WindowSuffix(WindowId window);
    int WinIndexFor(const RecWinInfo& record) const;
    bool LastLineIsMove() const;
    bool IsAimedAtDialog(unsigned message, WindowId target);

    void HandleMove(std::uint64_t lParam, std::uint32_t now, std::uint32_t elapsed);
    void HandleButton(const char* text, WindowId target, bool withWindow, std::uint32_t elapsed);

    void RemoveUnreleasedKeys();
    void RemoveLeadingHotkeyReleases();
    void RemoveTrailingWaitsAndKeyDowns();
    void KeepMovesBeforeWaits();

    Platform& platform_;
    WindowId dialog_;
    bool hiddenStart_;
    bool detailMoves_ = false;
    bool firstEvent_ = true;
    std::uint32_t lastEventTime_ = 0;
    std::uint32_t lastLineTime_ = 0;
    std::vector<std::string> lines_;
    std::string pendingMove_;
    std::vector<RecWinInfo> windows_;
    RecWinInfo lastWindow_;
};

// The action list a recording puts into the editor: the lines bracketed by two comments, or nothing for an
// empty recording.
std::vector<std::string> RecordedActionList(const std::vector<std::string>& lines);

}  // namespace tavrix
