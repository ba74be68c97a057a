#include <csignal>
#include <cstdlib>

#include <atomic>

#include "platform/console_interrupt.h"

namespace tavrix {

namespace {

// A signal handler reaches the program only through process-wide state.
std::atomic<bool> g_requested{false};
struct sigaction g_previous {};

void OnInterrupt(int) {
    if (g_requested.exchange(true)) std::_Exit(130);
}

}  // namespace

ConsoleInterrupt::ConsoleInterrupt() {
    g_requested = false;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_previous);
}

ConsoleInterrupt::~ConsoleInterrupt() {
    sigaction(SIGINT, &g_previous, nullptr);
}

bool ConsoleInterrupt::Requested() const {
    return g_requested;
}

}  // namespace tavrix
