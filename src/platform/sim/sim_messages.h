// The simulated desktop's message queue: tests queue callbacks that run at the next pump, the way a posted
// message reaches its window procedure between two script lines.
#pragma once

#include <deque>
#include <functional>

#include "platform/messages.h"

namespace tavrix {

class SimMessages : public Messages {
  public:
    bool PumpPending() override;

    // Test control. `Post` runs `handler` at the next pump; `PostQuit` makes that pump report a quit request.
    void Post(std::function<void()> handler) { queue_.push_back(std::move(handler)); }
    void PostQuit() { quitPending_ = true; }
    int PumpCount() const { return pumps_; }

  private:
    // Kept out of line so that the empty pump stays small.
    [[gnu::noinline]] bool RunQueued();
    std::deque<std::function<void()>> queue_;
    bool quitPending_ = false;
    int pumps_ = 0;
};

}  // namespace tavrix
