#include "platform/sim/sim_messages.h"

namespace tavrix {

bool SimMessages::PumpPending() {
    ++pumps_;
    // Handlers posted while pumping wait for the next pump, as messages posted by a window procedure do.
    std::deque<std::function<void()>> pending;
    pending.swap(queue_);
    for (auto& handler : pending) handler();
    bool quit = quitPending_;
    quitPending_ = false;
    return quit;
}

}  // namespace tavrix
