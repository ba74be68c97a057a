#pragma once

#include "platform/clock.h"

namespace tavrix {

class Win32Clock : public Clock {
  public:
    std::uint32_t TickCount() override;
    std::int64_t PerformanceCounter() override;
    std::int64_t PerformanceFrequency() override;
    void Sleep(std::uint32_t ms) override;
};

}  // namespace tavrix
