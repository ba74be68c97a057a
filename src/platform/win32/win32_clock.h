#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/clock.h"

namespace tavrix {

class Win32Clock : public Clock {
  public:
    Win32Clock() = default;
    ~Win32Clock() override;
    Win32Clock(const Win32Clock&) = delete;
    Win32Clock& operator=(const Win32Clock&) = delete;

    std::uint32_t TickCount() override;
    std::int64_t PerformanceCounter() override;
    std::int64_t PerformanceFrequency() override;
    void Sleep(std::uint32_t ms) override;
    // Multimedia timers: the callback runs on the system's timer thread.
    std::uint32_t StartOneShotTimer(std::uint32_t ms, std::function<void()> fired) override;
    void CancelTimer(std::uint32_t id) override;
    // timeBeginPeriod and timeEndPeriod, which count the requests themselves.
    void BeginHighResolution() override;
    void EndHighResolution() override;

    // What the system's timer thread calls; public only for the callback's sake.
    struct Timer {
        std::function<void()> fired;
        unsigned period = 0;
        std::uint32_t id = 0;
        // Set by whichever comes first, the callback or a cancel: that one ends the raised resolution.
        std::atomic<bool> ended{false};
        std::atomic<bool> callbackDone{false};
    };

  private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace tavrix
