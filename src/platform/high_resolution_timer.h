// Holds the system's timer at its finest resolution for as long as a robot runs, so that its sleeps are not
// rounded up to the scheduler's tick.
#pragma once

#include "platform/clock.h"

namespace tavrix {

class HighResolutionTimer {
  public:
    explicit HighResolutionTimer(Clock& clock) : clock_(clock) { clock_.BeginHighResolution(); }
    ~HighResolutionTimer() { clock_.EndHighResolution(); }
    HighResolutionTimer(const HighResolutionTimer&) = delete;
    HighResolutionTimer& operator=(const HighResolutionTimer&) = delete;

  private:
    Clock& clock_;
};

}  // namespace tavrix
