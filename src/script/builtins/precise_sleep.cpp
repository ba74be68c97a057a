#include "script/builtins/precise_sleep.h"

namespace tavrix {

namespace {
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

}  // namespace tavrix
