#include <windows.h>

#include <atomic>

#include "platform/console_interrupt.h"

namespace tavrix {

namespace {

// The control handler runs on a thread of its own and reaches the program only through process-wide state.
std::atomic<bool> g_requested{false};

BOOL WINAPI OnControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    // The second press takes the default way out.
    return g_requested.exchange(true) ? FALSE : TRUE;
}

}  // namespace

ConsoleInterrupt::ConsoleInterrupt() {
    g_requested = false;
    SetConsoleCtrlHandler(OnControl, TRUE);
}

ConsoleInterrupt::~ConsoleInterrupt() {
    SetConsoleCtrlHandler(OnControl, FALSE);
}

bool ConsoleInterrupt::Requested() const {
    return g_requested;
}

}  // namespace tavrix
