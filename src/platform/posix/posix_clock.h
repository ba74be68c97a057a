#pragma once

#include "platform/clock.h"

namespace tavrix {

class PosixClock : public Clock {
  public:
    std::uint32_t TickCount() override;
    std::int64_t PerformanceCounter() override;
    std::int64_t PerformanceFrequency() override { return 1'000'000'000; }
    void Sleep(std::uint32_t ms) override;
};

}  // namespace tavrix
