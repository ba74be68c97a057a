#include "input/win32_input_window.h"

#include <cstdio>

#include "support/win32_message_pump.h"

namespace tavrix::test {

namespace {
constexpr char kClassName[] = "TavrixInputRecordingWindow";
constexpr int kWheelNotch = 120;

void RegisterClassOnce(const char* name, WNDPROC procedure) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    RegisterClassA(&wc);  // fails harmlessly when an earlier window registered it
}

}  // namespace

InputRecordingWindow::InputRecordingWindow() {
    RegisterClassOnce(kClassName, &InputRecordingWindow::Procedure);
    RegisterClassOnce(kPaneClass, &InputRecordingWindow::Procedure);
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    hwnd_ = CreateWindowExA(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 100,
                            100, 400, 300, nullptr, nullptr, instance, nullptr);
    if (hwnd_ == nullptr) return;
    // The pane sits in the lower right of the client area; clicks above and left of it reach the window.
    pane_ = CreateWindowExA(0, kPaneClass, "", WS_CHILD | WS_VISIBLE, 200, 150, 150, 80, hwnd_, nullptr,
                            instance, nullptr);
    // Messages before this point find no recorder and are not recorded.
    for (HWND window : {hwnd_, pane_}) {
        if (window != nullptr) SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
}

InputRecordingWindow::~InputRecordingWindow() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    PumpMessages(0);
}

LRESULT CALLBACK InputRecordingWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<InputRecordingWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MOUSEWHEEL:
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (self != nullptr) self->Record(hwnd, message, wParam, lParam);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

void InputRecordingWindow::Record(HWND from, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::string prefix = from == pane_ ? "pane:" : "";
    char entry[64];
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    const char* button = nullptr;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            button = "LD";
            break;
        case WM_LBUTTONUP:
            button = "LU";
            break;
        case WM_RBUTTONDOWN:
            button = "RD";
            break;
        case WM_RBUTTONUP:
            button = "RU";
            break;
        case WM_MBUTTONDOWN:
            button = "MD";
            break;
        case WM_MBUTTONUP:
            button = "MU";
            break;
        default:
            break;
    }
    if (button != nullptr) {
        std::snprintf(entry, sizeof entry, "%s(%d,%d)", button, x, y);
    } else if (message == WM_MOUSEWHEEL) {
        const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
        std::snprintf(entry, sizeof entry, "W%+d", delta / kWheelNotch);
    } else {
        std::snprintf(entry, sizeof entry, "%s%02X", message == WM_KEYDOWN ? "D" : "U",
                      static_cast<unsigned>(wParam) & 0xFF);
    }
    entries_.push_back(prefix + entry);
}

bool InputRecordingWindow::BringToFront(DWORD timeoutMs) {
    return BringWindowToFront(hwnd_, timeoutMs);
}

bool InputRecordingWindow::WaitForEntries(std::size_t count, DWORD timeoutMs) {
    return PumpUntil([this, count] { return entries_.size() >= count; }, timeoutMs);
}

POINT InputRecordingWindow::ScreenPoint(int clientX, int clientY) const {
    POINT p{clientX, clientY};
    ClientToScreen(hwnd_, &p);
    return p;
}

std::string InputRecordingWindow::Recorded() const {
    std::string text;
    for (const std::string& e : entries_) {
        if (!text.empty()) text += ' ';
        text += e;
    }
    return text;
}

}  // namespace tavrix::test
