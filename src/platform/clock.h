// Time as the engine and the input sender see it: millisecond ticks, a high-resolution counter and sleeping.
#pragma once

#include <cstdint>

namespace tavrix {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed start, wrapping as a 32-bit tick count does.
    virtual std::uint32_t TickCount() = 0;
    // A monotonic counter and its frequency in counts per second.
    virtual std::int64_t PerformanceCounter() = 0;
    virtual std::int64_t PerformanceFrequency() = 0;
    // Gives up the processor for about `ms` milliseconds (0 only yields).
    virtual void Sleep(std::uint32_t ms) = 0;
};

}  // namespace tavrix
