// The thread's message queue as a running robot needs it: take and dispatch what is pending between script
// lines, so that hotkeys, timers and the interface stay live.
#pragma once

#include <cstdint>

namespace tavrix {

class Messages {
  public:
    virtual ~Messages() = default;
    // Takes every pending message and dispatches it. True when a quit request was among them; that request
    // is consumed, not put back.
    virtual bool PumpPending() = 0;
    // Sleeps until a message arrives or about `ms` milliseconds have passed, whichever is first, so that a
    // wait wakes for the end hotkey at once. False at once, without sleeping, where the queue cannot be
    // waited on: the caller then sleeps on its clock instead.
    virtual bool WaitForMessage(std::uint32_t ms) {
        (void)ms;
        return false;
    }
};

}  // namespace tavrix
