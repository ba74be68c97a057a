// The test program: the control window of control_window.h in a process of its own, for the tests under Wine
// to find and drive from another process.
#include "support/control_window.h"

int main() {
    ControlWindow window;
    window.Create();
    return PumpUntilQuit();
}
