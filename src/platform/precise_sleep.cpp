#include "platform/precise_sleep.h"

#include <algorithm>

namespace tavrix {

namespace {

// The longest a served wait goes without asking for a stop: also the stops that post no message (a
// console's Ctrl+C) end a wait this soon.
constexpr std::int64_t kServeSliceUs = 10'000;

// What is left until `target`, in microseconds; split so that a counter of nanoseconds cannot overflow.
std::int64_t MicrosecondsUntil(std::int64_t now, std::int64_t target, std::int64_t frequency) {
    const std::int64_t left = target - now;
    return left / frequency * 1'000'000 + left % frequency * 1'000'000 / frequency;
}
}  // namespace

std::int64_t CounterAfter(Clock& clock, std::int64_t start, std::int64_t ms) {
    const std::int64_t frequency = clock.PerformanceFrequency();
    // Split so that a wait of days at a nanosecond counter cannot overflow.
    const std::int64_t whole = ms / 1000 * frequency;
    const std::int64_t part = (ms % 1000 * frequency + 999) / 1000;
    return start + whole + part;
}

void SleepUntilCounter(Clock& clock, std::int64_t target) {
    const std::int64_t frequency = clock.PerformanceFrequency();
    if (frequency <= 0) return;
    // The bulk is slept, stopping short by what a sleep may overshoot; the last stretch is spun on the
    // counter, which alone decides when the wait is over, so it never ends early.
    const std::int64_t margin = clock.SleepOvershootMicroseconds();
    for (std::int64_t now = clock.PerformanceCounter(); now < target; now = clock.PerformanceCounter()) {
        const std::int64_t leftUs = MicrosecondsUntil(now, target, frequency);
        // Yielding is what moves a simulated clock on, so the spin always makes progress.
        clock.SleepMicroseconds(leftUs > margin ? leftUs - margin : 0);
    }
}

void PreciseSleep(Clock& clock, int ms) {
    if (ms < 0) return;
    if (ms == 0) {
        clock.Sleep(0);
        return;
    }
    if (clock.PerformanceFrequency() <= 0) {
        clock.Sleep(static_cast<std::uint32_t>(ms));
        return;
    }
    SleepUntilCounter(clock, CounterAfter(clock, clock.PerformanceCounter(), ms));
}

bool PreciseSleepServing(Clock& clock, Messages& messages, int ms,
                         const std::function<bool()>& stopRequested) {
    const std::int64_t frequency = clock.PerformanceFrequency();
    // The short delays between keys and clicks are not served: the sender looks at the queue between keys
    // anyway, and a message handled inside a delay of a few milliseconds would stretch it.
    if (ms <= kQuietWaitMs || !stopRequested || frequency <= 0) {
        PreciseSleep(clock, ms);
        return false;
    }
    const std::int64_t target = CounterAfter(clock, clock.PerformanceCounter(), ms);
    constexpr std::int64_t kQuietUs = std::int64_t{kQuietWaitMs} * 1000;
    for (;;) {
        if (stopRequested()) return true;
        const std::int64_t leftUs = MicrosecondsUntil(clock.PerformanceCounter(), target, frequency);
        if (leftUs <= kQuietUs) break;
        const std::int64_t sliceUs = std::min(leftUs - kQuietUs, kServeSliceUs);
        // Whole milliseconds, rounded up: a slice that wakes late eats into the quiet stretch, never past it.
        if (!messages.WaitForMessage(static_cast<std::uint32_t>((sliceUs + 999) / 1000)))
            clock.SleepMicroseconds(sliceUs);
    }
    SleepUntilCounter(clock, target);
    return false;
}

}  // namespace tavrix
