#include "platform/win32/win32_clock.h"

#include <windows.h>

namespace tavrix {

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

}  // namespace tavrix
