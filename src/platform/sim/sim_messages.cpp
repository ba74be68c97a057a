#include "platform/sim/sim_messages.h"

namespace tavrix {

bool SimMessages::PumpPending() {
    ++pumps_;
    // The engine pumps before every line: an empty queue must cost next to nothing.
    if (queue_.empty() && !quitPending_) [[likely]]
        return false;
    return RunQueued();
}

bool SimMessages::RunQueued() {
    // Handlers posted while pumping wait for the next pump, as messages posted by a window procedure do.
    std::deque<std::function<void()>> pending;
    pending.swap(queue_);
    for (auto& handler : pending) handler();
    bool quit = quitPending_;
    quitPending_ = false;
    return quit;
}

}  // namespace tavrix
