#include "platform/posix/posix_clock.h"

#include <sched.h>
#include <time.h>

#include <cerrno>
#include <chrono>

namespace tavrix {

namespace {

std::int64_t MonotonicNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

PosixClock::~PosixClock() {
    std::lock_guard lock(mutex_);
    for (auto& [id, timer] : timers_) Stop(*timer);
}

std::uint32_t PosixClock::TickCount() {
    return static_cast<std::uint32_t>(MonotonicNanoseconds() / 1'000'000);
}

std::int64_t PosixClock::PerformanceCounter() {
    return MonotonicNanoseconds();
}

void PosixClock::Sleep(std::uint32_t ms) {
    if (ms == 0) {
        sched_yield();
        return;
    }
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// Until an absolute time on the monotonic clock, so that an interrupted sleep resumes without drifting.
void PosixClock::SleepMicroseconds(std::int64_t us) {
    if (us <= 0) {
        sched_yield();
        return;
    }
    const std::int64_t until = MonotonicNanoseconds() + us * 1000;
    const timespec ts{static_cast<time_t>(until / 1'000'000'000), static_cast<long>(until % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

void PosixClock::Stop(Timer& timer) {
    {
        std::lock_guard lock(timer.mutex);
        timer.cancelled = true;
    }
    timer.wake.notify_all();
    if (timer.thread.joinable()) timer.thread.join();
}

std::uint32_t PosixClock::StartOneShotTimer(std::uint32_t ms, std::function<void()> fired) {
    std::lock_guard lock(mutex_);
    for (auto it = timers_.begin(); it != timers_.end();) {
        bool done;
        {
            std::lock_guard timerLock(it->second->mutex);
            done = it->second->done;
        }
        if (done) {
            it->second->thread.join();
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    auto timer = std::make_unique<Timer>();
    Timer* t = timer.get();
    t->thread = std::thread([t, ms, fired = std::move(fired)] {
        std::unique_lock timerLock(t->mutex);
        if (!t->wake.wait_for(timerLock, std::chrono::milliseconds(ms), [t] { return t->cancelled; }))
            fired();
        t->done = true;
    });
    if (++lastId_ == 0) ++lastId_;
    timers_[lastId_] = std::move(timer);
    return lastId_;
}

void PosixClock::CancelTimer(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    Stop(*it->second);
    timers_.erase(it);
}

}  // namespace tavrix
