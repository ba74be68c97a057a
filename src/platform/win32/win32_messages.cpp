#include "platform/win32/win32_messages.h"

#include <windows.h>

namespace tavrix {

bool Win32Messages::PumpPending() {
    bool quit = false;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quit = true;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return quit;
}

}  // namespace tavrix
