// A real top-level window of the test's own that records every keyboard message it receives, for checking
// that synthetic keys reach a window as the text intended. Windows build only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/win32/win32_window.h"

namespace tavrix::test {

class KeyRecordingWindow : public win32::Window {
  public:
    KeyRecordingWindow();
    ~KeyRecordingWindow() override;
    KeyRecordingWindow(const KeyRecordingWindow&) = delete;
    KeyRecordingWindow& operator=(const KeyRecordingWindow&) = delete;

    bool ok() const { return hwnd() != nullptr; }
    WindowId id() const;
    // Pumps this thread's messages until the window is in front with the focus; false after `timeoutMs`.
    bool BringToFront(DWORD timeoutMs = 10000);
    // Pumps this thread's messages until `count` keyboard messages were recorded; false after `timeoutMs`.
    bool WaitForMessages(std::size_t count, DWORD timeoutMs = 10000);
    // The recorded messages: "D41" WM_KEYDOWN, "U41" WM_KEYUP, "SD12"/"SU12" the system forms, "Ca" WM_CHAR
    // (control characters as two hex digits, "C09"), "SCa" WM_SYSCHAR.
    std::string Recorded() const;
    void Clear() { messages_.clear(); }

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct KeyMessage {
        UINT message;
        WPARAM wParam;
    };

    std::vector<KeyMessage> messages_;
};

// The number of space-separated entries of a Recorded() text.
std::size_t EntryCount(const std::string& recorded);

}  // namespace tavrix::test
