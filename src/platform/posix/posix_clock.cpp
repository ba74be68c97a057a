#include "platform/posix/posix_clock.h"

#include <sched.h>
#include <time.h>

#include <cerrno>

namespace tavrix {

namespace {

std::int64_t MonotonicNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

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

}  // namespace tavrix
