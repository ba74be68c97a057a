#include "platform/win32/win32_screen.h"

#include <windows.h>

#include "platform/win32/win32_window_handles.h"

namespace tavrix {

Rect Win32Screen::ScreenRect() {
    RECT rect{};
    GetWindowRect(GetDesktopWindow(), &rect);
    return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

Rect Win32Screen::PixelArea() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0) return ScreenRect();
    return Rect{left, top, left + width, top + height};
}

std::optional<std::uint32_t> Win32Screen::Pixel(Point at) {
    win32::WindowDc screen;
    if (!screen.get()) return std::nullopt;
    const COLORREF colour = GetPixel(screen.get(), at.x, at.y);
    if (colour == CLR_INVALID) return std::nullopt;
    return static_cast<std::uint32_t>(colour);
}

bool Win32Screen::Snapshot(const Rect& area, ScreenSnapshot& into) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return false;
    win32::WindowDc screen;
    if (!screen.get()) return false;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: the first row in memory is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    win32::GdiObject bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap.get() || !bits) return false;
    {
        win32::MemoryDc memory(screen.get(), bitmap.get());
        if (!memory.ok()) return false;
        if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top,
                    SRCCOPY | CAPTUREBLT)) {
            return false;
        }
    }
    GdiFlush();

    // The bitmap's pixels are in the snapshot's order already (blue, green, red, unused bytes: 0x00RRGGBB).
    const auto* source = static_cast<const std::uint32_t*>(bits);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    into.area = area;
    into.pixels.assign(source, source + count);
    return true;
}

Point Win32Screen::CursorPosition() {
    POINT p{};
    GetCursorPos(&p);
    return Point{p.x, p.y};
}

// The cursor shown on the screen, whichever thread set it, so no attaching to the thread under the pointer.
int Win32Screen::CursorShape() {
    CURSORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetCursorInfo(&info) || !info.hCursor) return 0;
    for (const int id : cursor::kSystemCursors) {
        if (LoadCursorA(nullptr, MAKEINTRESOURCEA(id)) == info.hCursor) return id;
    }
    return 0;
}

}  // namespace tavrix
