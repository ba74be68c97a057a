// The millisecond wait of every input operation: the bulk of a wait is slept and the last stretch spun on the
// performance counter, so that neither the default key delays of a few milliseconds nor long waits are
// stretched to the scheduler's tick, and no wait ends early.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace tavrix {

// ms < 0 returns at once, 0 yields the processor once.
void PreciseSleep(Clock& clock, int ms);

// Returns once the performance counter has reached `target`; at once when it already has.
void SleepUntilCounter(Clock& clock, std::int64_t target);

// The counter value `ms` milliseconds after `start`, rounded up so that reaching it means the whole wait.
std::int64_t CounterAfter(Clock& clock, std::int64_t start, std::int64_t ms);

}  // namespace tavrix
