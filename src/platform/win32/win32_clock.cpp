#include "platform/win32/win32_clock.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <algorithm>

namespace tavrix {

namespace {

void CALLBACK TimerFired(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* timer = reinterpret_cast<Win32Clock::Timer*>(user);
    // A one-shot event is gone once it has fired, so only the resolution is left to give back.
    if (!timer->ended.exchange(true)) {
        timer->fired();
        timeEndPeriod(timer->period);
    }
    timer->callbackDone = true;
}

// The device's finest period, within what it says it supports.
unsigned FinestPeriod() {
    TIMECAPS caps{};
    if (timeGetDevCaps(&caps, sizeof caps) != TIMERR_NOERROR) return 0;
    unsigned period = caps.wPeriodMin > 0 ? caps.wPeriodMin : 0;
    return std::min<unsigned>(period, caps.wPeriodMax);
}

}  // namespace

Win32Clock::~Win32Clock() {
    std::lock_guard lock(mutex_);
    for (const auto& timer : timers_) {
        timeKillEvent(timer->id);
        if (!timer->ended.exchange(true)) timeEndPeriod(timer->period);
    }
}

std::uint32_t Win32Clock::TickCount() {
    return GetTickCount();
}

std::int64_t Win32Clock::PerformanceCounter() {
    LARGE_INTEGER value{};
    QueryPerformanceCounter(&value);
    return value.QuadPart;
}

std::int64_t Win32Clock::PerformanceFrequency() {
    LARGE_INTEGER value{};
    QueryPerformanceFrequency(&value);
    return value.QuadPart;
}

void Win32Clock::Sleep(std::uint32_t ms) {
    ::Sleep(ms);
}

std::uint32_t Win32Clock::StartOneShotTimer(std::uint32_t ms, std::function<void()> fired) {
    std::lock_guard lock(mutex_);
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->callbackDone.load(); });
    auto timer = std::make_unique<Timer>();
    timer->fired = std::move(fired);
    timer->period = FinestPeriod();
    timeBeginPeriod(timer->period);
    // Synchronous kill: once timeKillEvent returns, the callback is not running and will not run, so a
    // cancelled timer can be freed at once.
    const MMRESULT id = timeSetEvent(ms, timer->period, TimerFired, reinterpret_cast<DWORD_PTR>(timer.get()),
                                     TIME_ONESHOT | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
    if (id == 0) {
        timeEndPeriod(timer->period);
        return 0;
    }
    timer->id = id;
    timers_.push_back(std::move(timer));
    return id;
}

void Win32Clock::CancelTimer(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [id](const std::unique_ptr<Timer>& t) { return t->id == id; });
    if (it == timers_.end()) return;
    timeKillEvent(id);
    if (!(*it)->ended.exchange(true)) timeEndPeriod((*it)->period);
    timers_.erase(it);
}

void Win32Clock::BeginHighResolution() {
    timeBeginPeriod(1);
}

void Win32Clock::EndHighResolution() {
    timeEndPeriod(1);
}

}  // namespace tavrix
