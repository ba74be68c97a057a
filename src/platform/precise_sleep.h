// The millisecond wait of every input operation: the bulk of a wait is slept and the last stretch spun on the
// performance counter, so that neither the default key delays of a few milliseconds nor long waits are
// stretched to the scheduler's tick, and no wait ends early.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "platform/messages.h"

namespace tavrix {

// ms < 0 returns at once, 0 yields the processor once.
void PreciseSleep(Clock& clock, int ms);

// Waits no shorter than kQuietWaitMs are served: how long the last stretch of a served wait goes without
// looking at the queue, so that no message handled late in a wait can push its end out.
inline constexpr int kQuietWaitMs = 10;

// PreciseSleep on a thread whose windows and hotkeys must stay live: the bulk of a wait longer than
// kQuietWaitMs is spent waiting on the message queue in short slices, with `stopRequested` (which pumps the
// queue) asked before each; the last kQuietWaitMs are PreciseSleep's, sleep and spin without interruption.
// True when the wait ended early because `stopRequested` answered true; otherwise it never ends early.
bool PreciseSleepServing(Clock& clock, Messages& messages, int ms,
                         const std::function<bool()>& stopRequested);

// Returns once the performance counter has reached `target`; at once when it already has.
void SleepUntilCounter(Clock& clock, std::int64_t target);

// The counter value `ms` milliseconds after `start`, rounded up so that reaching it means the whole wait.
std::int64_t CounterAfter(Clock& clock, std::int64_t start, std::int64_t ms);

}  // namespace tavrix
