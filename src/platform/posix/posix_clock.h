#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/clock.h"

namespace tavrix {

class PosixClock : public Clock {
  public:
    PosixClock() = default;
    ~PosixClock() override;
    PosixClock(const PosixClock&) = delete;
    PosixClock& operator=(const PosixClock&) = delete;

    std::uint32_t TickCount() override;
    std::int64_t PerformanceCounter() override;
    std::int64_t PerformanceFrequency() override { return 1'000'000'000; }
    void Sleep(std::uint32_t ms) override;
    void SleepMicroseconds(std::int64_t us) override;
    // The kernel wakes a sleeper within tens of microseconds on an idle machine; the margin leaves room for a
    // busy one, and the spin still covers whatever is left.
    std::int64_t SleepOvershootMicroseconds() override { return 250; }
    // Each timer waits on a thread of its own; the callback runs there.
    std::uint32_t StartOneShotTimer(std::uint32_t ms, std::function<void()> fired) override;
    void CancelTimer(std::uint32_t id) override;

  private:
    struct Timer {
        std::mutex mutex;
        std::condition_variable wake;
        bool cancelled = false;
        bool done = false;
        std::thread thread;
    };
    // Stops a timer's thread, the callback not run if it has not run yet.
    static void Stop(Timer& timer);

    std::mutex mutex_;
    std::map<std::uint32_t, std::unique_ptr<Timer>> timers_;
    std::uint32_t lastId_ = 0;
};

}  // namespace tavrix
