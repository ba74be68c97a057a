// The message pump of test windows made on a test's own thread. Windows build only.
#pragma once

#include <windows.h>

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

}  // namespace tavrix::test
