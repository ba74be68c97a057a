// Scaling of the windows' 96-DPI pixel positions to the DPI of the monitor a window is on. The functions that
// tell a window's DPI exist from Windows 10 on; before that (and under Wine) the system DPI serves.
#pragma once

#include <windows.h>

#include "platform/win32/win32_handles.h"

namespace tavrix::win32 {

inline constexpr UINT kDefaultDpi = 96;

// The DPI of the monitor the window is on.
UINT DpiOf(HWND window);
inline int Scale(int pixelsAt96, UINT dpi) {
    return MulDiv(pixelsAt96, static_cast<int>(dpi), kDefaultDpi);
}
// A system metric at that DPI.
int MetricAt(int index, UINT dpi);
// The system's message font (the one dialogs use) at that DPI, optionally bold or larger by `pointsMore`.
UniqueFont MessageFont(UINT dpi, bool bold = false, int pointsMore = 0, bool underline = false);
// The window's outer size for a client area of that size, at that DPI.
SIZE OuterSizeFor(HWND window, int clientWidth, int clientHeight, UINT dpi);
// The dialog manager of Windows 10 would move and resize our controls itself when the DPI changes; we lay
// them out ourselves, so it is told not to.
void KeepDialogLayoutOurs(HWND dialog);

}  // namespace tavrix::win32
