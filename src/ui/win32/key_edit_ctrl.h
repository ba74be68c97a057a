// A key capture field: an edit control the user never types into. Every key press replaces its text with the
// key's name, and in hotkey mode with the held modifiers before it.
#pragma once

#include <windows.h>

namespace tavrix::win32 {

class CKeyEditCtrl {
  public:
    CKeyEditCtrl() = default;
    ~CKeyEditCtrl();
    CKeyEditCtrl(const CKeyEditCtrl&) = delete;
    CKeyEditCtrl& operator=(const CKeyEditCtrl&) = delete;

    // Takes over the edit control's key presses; false when it could not.
    bool Attach(HWND edit);
    void SetHotkeyMode(bool on) { hotkeyMode_ = on; }

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM w, LPARAM l, UINT_PTR id, DWORD_PTR self);

    HWND edit_ = nullptr;
    bool hotkeyMode_ = false;
};

}  // namespace tavrix::win32
