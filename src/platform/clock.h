// Time as the engine and the input sender see it: millisecond ticks, a high-resolution counter, sleeping and
// one-shot timers.
#pragma once

#include <cstdint>
#include <functional>

namespace tavrix {

class Clock {
  public:
    virtual ~Clock() = default;
    // Raise the system's timer resolution to a millisecond until the matching end (HighResolutionTimer pairs
    // them); the requests nest. Nothing where sleeps are precise anyway.
    virtual void BeginHighResolution() {}
    virtual void EndHighResolution() {}
    // Milliseconds since some fixed start, wrapping as a 32-bit tick count does.
    virtual std::uint32_t TickCount() = 0;
    // A monotonic counter and its frequency in counts per second.
    virtual std::int64_t PerformanceCounter() = 0;
    virtual std::int64_t PerformanceFrequency() = 0;
    // Gives up the processor for about `ms` milliseconds (0 only yields).
    virtual void Sleep(std::uint32_t ms) = 0;
    // The same for microseconds, where the system sleeps that finely; elsewhere whole milliseconds, rounded
    // down, so that the sleep ends no later than asked plus the usual overshoot.
    virtual void SleepMicroseconds(std::int64_t us) {
        Sleep(static_cast<std::uint32_t>(us > 0 ? us / 1000 : 0));
    }
    // How far past its end a sleep may wake (with the resolution raised): a precise wait sleeps until this
    // much is left and spins the rest.
    virtual std::int64_t SleepOvershootMicroseconds() { return 2000; }

    // Starts a one-shot timer, with the system's timer resolution raised to its finest for the timer's life.
    // `fired` runs once after `ms`, on the timer's own thread where the system has one, so it may only touch
    // what is safe to touch from there. Answers the timer's id, 0 when no timer could be made (as here: a
    // clock without timers).
    virtual std::uint32_t StartOneShotTimer(std::uint32_t ms, std::function<void()> fired) {
        (void)ms;
        (void)fired;
        return 0;
    }
    // Stops a timer before it fires; once this returns, `fired` does not run any more. Nothing for a timer
    // that has fired already.
    virtual void CancelTimer(std::uint32_t id) { (void)id; }
};

}  // namespace tavrix
