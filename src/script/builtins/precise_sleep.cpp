#include "script/builtins/precise_sleep.h"

namespace tavrix {

namespace {
// What a sleep may overshoot by: the bulk sleep stops this far short of the target and the rest is spun.
// With the timer resolution raised a sleep overshoots by about a millisecond; the old platform family only
// wakes on its 55 ms tick.
constexpr std::int64_t kSpinMarginMs = 2;
constexpr std::int64_t kSpinMarginMs9x = 55;
}  // namespace

std::int64_t CounterAfter(Clock& clock, std::int64_t start, std::int64_t ms) {
    const std::int64_t frequency = clock.PerformanceFrequency();
    // Split so that a wait of days at a nanosecond counter cannot overflow.
    const std::int64_t whole = ms / 1000 * frequency;
    const std::int64_t part = (ms % 1000 * frequency + 999) / 1000;
    return start + whole + part;
}

void SleepUntilCounter(Clock& clock, std::int64_t target, bool win9x) {
    const std::int64_t frequency = clock.PerformanceFrequency();
    if (frequency <= 0) return;
    const std::int64_t margin = win9x ? kSpinMarginMs9x : kSpinMarginMs;
    for (std::int64_t now = clock.PerformanceCounter(); now < target; now = clock.PerformanceCounter()) {
        const std::int64_t leftMs = (target - now) * 1000 / frequency;
        // Yielding is what moves a simulated clock on, so the spin always makes progress.
        clock.Sleep(leftMs > margin ? static_cast<std::uint32_t>(leftMs - margin) : 0);
    }
}

void PreciseSleep(Clock& clock, int ms, bool win9x) {
    if (ms < 0) return;
    if (ms == 0) {
        clock.Sleep(0);
        return;
    }
    if (clock.PerformanceFrequency() <= 0) {
        clock.Sleep(static_cast<std::uint32_t>(ms));
        return;
    }
    SleepUntilCounter(clock, CounterAfter(clock, clock.PerformanceCounter(), ms), win9x);
}

}  // namespace tavrix
