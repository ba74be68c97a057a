#include "script/builtins/screen/painted_window.h"

#include "platform/win32/win32_handles.h"

namespace tavrix::test {

namespace {
constexpr char kClassName[] = "TavrixPaintedWindow";
}  // namespace

PaintedWindow::PaintedWindow(int cursor) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA cls{};
    cls.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(cursor));
    cls.lpszClassName = kClassName;
    UnregisterClassA(kClassName, instance);  // an earlier window may have registered another cursor
    if (!win32::RegisterWindowClass(cls)) return;
    Create(kClassName, "Tavrix painted window", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, kLeft, kTop, kWidth,
           kHeight, nullptr, nullptr, instance);
}

PaintedWindow::~PaintedWindow() {
    Destroy();
    PumpMessages(0);
}

std::uint32_t PaintedWindow::ColourAt(Point at) {
    if (at == kMarker) return kMarkerColour;
    const bool right = at.x >= kBlockWidth;
    const bool bottom = at.y >= kBlockHeight;
    if (bottom) return right ? kBottomRight : kBottomLeft;
    return right ? kTopRight : kTopLeft;
}

void PaintedWindow::Paint(HDC dc) const {
    const std::uint32_t colours[] = {kTopLeft, kTopRight, kBottomLeft, kBottomRight};
    for (int i = 0; i < 4; ++i) {
        const int x = (i % 2) * kBlockWidth;
        const int y = (i / 2) * kBlockHeight;
        const RECT block{x, y, x + kBlockWidth, y + kBlockHeight};
        win32::UniqueBrush brush(CreateSolidBrush(colours[i]));
        FillRect(dc, &block, brush.get());
    }
    SetPixel(dc, kMarker.x, kMarker.y, kMarkerColour);
}

LRESULT PaintedWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return Window::HandleMessage(message, wParam, lParam);
    {
        win32::PaintDc dc(hwnd());
        Paint(dc.get());
    }
    ++paints_;
    return 0;
}

}  // namespace tavrix::test
