// A window with one control of every kind the control built-ins work on (see control_window.cpp), made by the
// test program and, where a test needs it in its own process, by the test itself.
#pragma once

#include <windows.h>

#include "platform/win32/win32_window.h"

class ControlWindow : public tavrix::win32::Window {
  public:
    // Registers the window class, then makes and shows the window titled "Tavrix Control Test"; the window
    // ends the thread's message loop when it goes.
    HWND Create();

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};
// Serves the calling thread's messages until the window is destroyed.
int PumpUntilQuit();
