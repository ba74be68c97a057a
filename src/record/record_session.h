// One recording as the record dialog runs it, without the dialog: idle until started, recording while the
// hook library reports to the dialog, and stopped (the lines kept) or cancelled (nothing kept). The library
// is released on every way out: stop, cancel, and the session's end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/input_hook.h"
#include "platform/platform.h"
#include "record/recorder.h"

namespace tavrix {

class RecordSession {
  public:
    enum class State { Idle, Recording, Stopped, Cancelled };

    // `dialog` is the window the hook library reports to; `hiddenStart` for a recording started by the record
    // hotkey.
    RecordSession(Platform& platform, InputHook& hook, WindowId dialog, bool hiddenStart);
    ~RecordSession();
    RecordSession(const RecordSession&) = delete;
    RecordSession& operator=(const RecordSession&) = delete;

    // Loads the hook library and starts recording; when it cannot be loaded, says so and stays idle. False
    // then, and when not idle.
    bool Start(bool detailMoves);
    // The two hook messages; anything else, or any message while not recording, is not for the recording.
    // True when the message was one of the two.
    bool OnHookMessage(unsigned message, std::uint64_t wParam, std::uint64_t lParam);
    // Cleans the lines up and releases the library; the lines and windows are then the result.
    void Stop();
    // Esc or the close box: the library is released and the recording is not used.
    void Cancel();

    State state() const { return state_; }
    // What the dialog's controls show: start while idle, stop and a locked detail box while recording.
    bool StartEnabled() const { return state_ == State::Idle; }
    bool StopEnabled() const { return state_ == State::Recording; }
    bool DetailMovesEnabled() const { return state_ == State::Idle; }

    const Recorder& recorder() const { return recorder_; }

    // The Help link: `open` hands the page to the shell; when that fails the user is told which page it
    // was.
    void OpenHelp(const std::string& page, const std::function<bool(const std::string&)>& open);

  private:
    Platform& platform_;
    InputHook& hook_;
    WindowId dialog_;
    Recorder recorder_;
    State state_ = State::Idle;
};

inline constexpr char kHookLoadFailed[] = "Failed to load tavrix.dll.";
// Followed by the page and ".".
inline constexpr char kHelpPageFailed[] = "Unable to load web ";

}  // namespace tavrix
