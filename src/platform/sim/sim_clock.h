// A virtual clock: time moves only when code sleeps or a test advances it, so a test of a long wait takes no
// real time and always sees the same instants. Its timers fire inside the sleep or advance that reaches them.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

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
        AdvanceMicroseconds(static_cast<std::int64_t>(ms) * 1000 + kSleepOverheadUs);
    }
    std::uint32_t StartOneShotTimer(std::uint32_t ms, std::function<void()> fired) override {
        if (refuseTimers_) return 0;
        timers_.push_back({++lastTimer_, nowUs_ + static_cast<std::int64_t>(ms) * 1000, std::move(fired)});
        return lastTimer_;
    }
    void CancelTimer(std::uint32_t id) override {
        std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
    }

    // Test control.
    void Advance(std::int64_t ms) { AdvanceMicroseconds(ms * 1000); }
    void AdvanceMicroseconds(std::int64_t us) {
        nowUs_ += us;
        FireDueTimers();
    }
    std::int64_t NowMicroseconds() const { return nowUs_; }
    std::size_t PendingTimers() const { return timers_.size(); }
    // StartOneShotTimer fails, as on a system out of timers.
    void RefuseTimers(bool refuse) { refuseTimers_ = refuse; }

  private:
    struct Timer {
        std::uint32_t id;
        std::int64_t dueUs;
        std::function<void()> fired;
    };
    // Earliest first; a callback may start or cancel timers.
    void FireDueTimers() {
        for (;;) {
            auto due = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it) {
                if (it->dueUs <= nowUs_ && (due == timers_.end() || it->dueUs < due->dueUs)) due = it;
            }
            if (due == timers_.end()) return;
            std::function<void()> fired = std::move(due->fired);
            timers_.erase(due);
            fired();
        }
    }

    // Every sleep costs a little more than asked, so busy-wait loops around Sleep(0) still make progress.
    static constexpr std::int64_t kSleepOverheadUs = 10;
    std::int64_t nowUs_ = 0;
    std::vector<Timer> timers_;
    std::uint32_t lastTimer_ = 0;
    bool refuseTimers_ = false;
};

}  // namespace tavrix
