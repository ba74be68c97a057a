// A real top-level window of the test's own with one child pane, recording the mouse buttons, wheel turns and
// keys they receive, for checking that a robot's events arrive where it meant them. Windows build only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/win32/win32_window.h"

namespace tavrix::test {

class InputRecordingWindow : public win32::Window {
  public:
    static constexpr char kTitle[] = "Input recording window";
    static constexpr char kPaneClass[] = "TavrixInputPane";

    InputRecordingWindow();
    ~InputRecordingWindow() override;
    InputRecordingWindow(const InputRecordingWindow&) = delete;
    InputRecordingWindow& operator=(const InputRecordingWindow&) = delete;

    bool ok() const { return hwnd() != nullptr && pane_.hwnd() != nullptr; }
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

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // The child pane, whose input the window records too.
    class Pane : public win32::Window {
      public:
        explicit Pane(InputRecordingWindow& owner) : owner_(owner) {}

      protected:
        LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

      private:
        InputRecordingWindow& owner_;
    };

    // Records the message when it is one of those recorded; false otherwise.
    bool Record(HWND from, UINT message, WPARAM wParam, LPARAM lParam);

    Pane pane_{*this};
    std::vector<std::string> entries_;
};

}  // namespace tavrix::test
