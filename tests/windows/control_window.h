// A window with one control of every kind the control built-ins work on (see control_window.cpp), made by the
// test program and, where a test needs it in its own process, by the test itself.
#pragma once

#include <windows.h>

// Registers the window class, then makes and shows the window titled "Tavrix Control Test".
HWND CreateControlWindow();
// Serves the calling thread's messages until the window is destroyed.
int PumpUntilQuit();
