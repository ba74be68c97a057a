// The hidden window that owns the backend's notification icon: the icon goes when the balloon's time is up
// and, at the latest, with the window.
#pragma once

#include "platform/win32/win32_window.h"

namespace tavrix::win32 {

class TrayHost : public Window {
  public:
    TrayHost() = default;
    ~TrayHost() override;

    // The window, created on first use; null when it cannot be.
    HWND Ensure();
    // Removes the icon after `ms`.
    void RemoveIconAfter(UINT ms);

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM w, LPARAM l) override;
};

}  // namespace tavrix::win32
