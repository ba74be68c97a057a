#include "platform/win32/win32_screen.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/win32/win32_handles.h"

namespace tavrix {

namespace {

// A top-down 32-bit bitmap: blue, green, red and an unused byte per pixel, the snapshot's 0x00RRGGBB.
BITMAPINFO TopDownBitmap(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: the first row in memory is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// The rows read from the screen at a time. Where the screen is an X server's (under Wine), one read of a
// whole 1920 x 1080 screen took two to four times as long as the same rows read in bands of about a megabyte,
// in the server and in the program alike; smaller bands cost more once the processors are busy, as each is a
// round trip to the server. Elsewhere the extra calls cost next to nothing. A screen that changes during the
// read may show the change in some bands only, as it could between the one-pixel reads a snapshot stands for.
constexpr int kBandBytes = 1024 * 1024;

int BandRows(int width) {
    return std::max(1, kBandBytes / (width * 4));
}

}  // namespace

struct Win32Screen::Capture {
    Capture(HDC screen, int w, int h) : width(w), height(h) {
        const BITMAPINFO info = TopDownBitmap(width, height);
        bitmap.reset(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (bitmap.get() && bits) memory.emplace(screen, bitmap.get());
    }
    bool ok() const { return memory && memory->ok(); }

    // Copies the screen's `area`, as large as the bitmap, into it.
    bool Read(HDC screen, const Rect& area) {
        const int rows = BandRows(width);
        for (int top = 0; top < height; top += rows) {
            if (!BitBlt(memory->get(), 0, top, width, std::min(rows, height - top), screen, area.left,
                        area.top + top, SRCCOPY | CAPTUREBLT)) {
                return false;
            }
        }
        GdiFlush();  // the bits are read directly, not through the device context
        return true;
    }
    std::span<const std::uint32_t> Pixels() const {
        return {static_cast<const std::uint32_t*>(bits),
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
    }

    int width;
    int height;
    void* bits = nullptr;        // owned by the bitmap
    win32::UniqueBitmap bitmap;  // declared before the memory context, which must let go of it first
    std::optional<win32::MemoryDc> memory;
};

Win32Screen::Win32Screen() = default;
Win32Screen::~Win32Screen() = default;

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
    if (!capture_ || capture_->width != width || capture_->height != height) {
        capture_.reset();
        auto made = std::make_unique<Capture>(screen.get(), width, height);
        if (!made->ok()) return false;
        capture_ = std::move(made);
    }
    if (!capture_->Read(screen.get(), area)) return false;
    into.area = area;
    into.pixels = capture_->Pixels();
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
