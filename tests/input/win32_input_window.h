// A real top-level window of the test's own with one child pane, recording the mouse buttons, wheel turns and
// keys they receive, for checking that a robot's events arrive where it meant them. Windows build only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/types.h"

namespace tavrix::test {

class InputRecordingWindow {
  public:
    static constexpr char kTitle[] = "Input recording window";
    static constexpr char kPaneClass[] = "TavrixInputPane";

    InputRecordingWindow();
    ~InputRecordingWindow();
    InputRecordingWindow(const InputRecordingWindow&) = delete;
    InputRecordingWindow& operator=(const InputRecordingWindow&) = delete;

    bool ok() const { return hwnd_ != nullptr && pane_ != nullptr; }
    HWND hwnd() const { return hwnd_; }
    // Pumps this thread's messages until the window is in front with the focus; false after `timeoutMs`.
    bool BringToFront(DWORD timeoutMs = 10000);
    // Pumps this thread's messages until `count` entries were recorded; false after `timeoutMs`.
    bool WaitForEntries(std::size_t count, DWORD timeoutMs = 10000);
    // The screen point of a point in the window's client area.
    POINT ScreenPoint(int clientX, int clientY) const;
    // What arrived, in order: "LD(x,y)"/"LU(x,y)", "RD"/"RU", "MD"/"MU" with client coordinates of the window
    // that got them, "W+1"/"W-1" per wheel notch, "D70"/"U70" key down and up; entries of the pane start
    // with "pane:". Mouse moves and characters are left out.
    std::string Recorded() const;
    void Clear() { entries_.clear(); }

  private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Record(HWND from, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    HWND pane_ = nullptr;
    std::vector<std::string> entries_;
};

}  // namespace tavrix::test
