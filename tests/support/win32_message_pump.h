// The message pump of test windows made on a test's own thread. Windows build only.
#pragma once

#include <windows.h>

#include <functional>

namespace tavrix::test {

// Serves every message waiting for this thread; waits up to `ms` for one to arrive first.
inline void PumpMessages(DWORD ms) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Pumps this thread's messages until `done` holds; false after `timeoutMs`.
inline bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start >= timeoutMs) return false;
        PumpMessages(20);
    }
    return true;
}

// Pumps this thread's messages until the window is in front with the focus; false after `timeoutMs`.
inline bool BringWindowToFront(HWND hwnd, DWORD timeoutMs) {
    return PumpUntil(
        [hwnd] {
            if (GetForegroundWindow() == hwnd && GetFocus() == hwnd) return true;
            SetForegroundWindow(hwnd);
            SetFocus(hwnd);
            return false;
        },
        timeoutMs);
}

}  // namespace tavrix::test
