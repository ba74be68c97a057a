// A virtual clock: time moves only when code sleeps or a test advances it, so a test of a long wait takes no
// real time and always sees the same instants.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace tavrix {

class SimClock : public Clock {
  public:
    // The counter runs at 10 MHz, as the counters of current Windows machines do.
    static constexpr std::int64_t kFrequency = 10'000'000;

    std::uint32_t TickCount() override { return static_cast<std::uint32_t>(nowUs_ / 1000); }
    std::int64_t PerformanceCounter() override { return nowUs_ * (kFrequency / 1'000'000); }
    std::int64_t PerformanceFrequency() override { return kFrequency; }
    void Sleep(std::uint32_t ms) override {
        nowUs_ += static_cast<std::int64_t>(ms) * 1000 + kSleepOverheadUs;
    }

    // Test control.
    void Advance(std::int64_t ms) { nowUs_ += ms * 1000; }
    void AdvanceMicroseconds(std::int64_t us) { nowUs_ += us; }
    std::int64_t NowMicroseconds() const { return nowUs_; }

  private:
    // Every sleep costs a little more than asked, so busy-wait loops around Sleep(0) still make progress.
    static constexpr std::int64_t kSleepOverheadUs = 10;
    std::int64_t nowUs_ = 0;
};

}  // namespace tavrix
