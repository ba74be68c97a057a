#include "screen/painted_window.h"

#include "platform/win32/win32_handles.h"

namespace tavrix::test {

namespace {
constexpr char kClassName[] = "TavrixPaintedWindow";
}  // namespace

PaintedWindow::PaintedWindow(int cursor) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &PaintedWindow::Procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(cursor));
    wc.lpszClassName = kClassName;
    UnregisterClassA(kClassName, wc.hInstance);  // an earlier window may have registered another cursor
    RegisterClassA(&wc);
    hwnd_ = CreateWindowExA(WS_EX_TOPMOST, kClassName, "Tavrix painted window", WS_POPUP | WS_VISIBLE, kLeft,
                            kTop, kWidth, kHeight, nullptr, nullptr, wc.hInstance, this);
}

PaintedWindow::~PaintedWindow() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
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

LRESULT CALLBACK PaintedWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<PaintedWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == WM_PAINT && self != nullptr) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        self->Paint(dc);
        EndPaint(hwnd, &paint);
        ++self->paints_;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace tavrix::test
