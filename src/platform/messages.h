// The thread's message queue as a running robot needs it: take and dispatch what is pending between script
// lines, so that hotkeys, timers and the interface stay live.
#pragma once

namespace tavrix {

class Messages {
  public:
    virtual ~Messages() = default;
    // Takes every pending message and dispatches it. True when a quit request was among them; that request
    // is consumed, not put back.
    virtual bool PumpPending() = 0;
};

}  // namespace tavrix
