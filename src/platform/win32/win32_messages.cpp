#include "platform/win32/win32_messages.h"

#include <windows.h>

namespace tavrix {

namespace {

// How often a check of the queue also tells the system that we are idle.
constexpr DWORD kIdleSignalIntervalMs = 50;

}  // namespace

// The run loop looks at the queue before every script line. A look that finds it empty also marks the thread
// idle for programs waiting on WaitForInputIdle, and under Wine that costs a round trip to the window server
// of about a millisecond: a plain loop ran a thousand lines a second. PM_NOYIELD leaves the idle mark out but
// still sees every message at once, so only one look in 50 ms goes without it, and a program that started us
// and waits for us to go idle is still released promptly. Between those looks the queue's status says whether
// anything is waiting: under Wine a PeekMessage is still a round trip to the server (tens of microseconds,
// the whole cost of a plain script line), the status a tenth of that; on Windows both cost next to nothing.
bool Win32Messages::PumpPending() {
    UINT flags = PM_REMOVE;
    const DWORD now = GetTickCount();
    if (now - lastIdleSignal_ >= kIdleSignalIntervalMs) {
        lastIdleSignal_ = now;
    } else {
        if (HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) return false;
        flags |= PM_NOYIELD;
    }
    bool quit = false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, flags)) {
        if (msg.message == WM_QUIT) {
            quit = true;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return quit;
}

// Any input in the queue wakes the wait, also input a look at the queue has seen and left there.
bool Win32Messages::WaitForMessage(std::uint32_t ms) {
    MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    return true;
}

}  // namespace tavrix
