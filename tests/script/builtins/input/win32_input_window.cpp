#include "script/builtins/input/win32_input_window.h"

#include <cstdio>

#include "support/win32_message_pump.h"

namespace tavrix::test {

namespace {
constexpr char kClassName[] = "TavrixInputRecordingWindow";
constexpr int kWheelNotch = 120;

bool RegisterClassOnce(const char* name) {
    WNDCLASSEXA cls{};
    cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    cls.lpszClassName = name;
    return win32::RegisterWindowClass(cls);
}

}  // namespace

InputRecordingWindow::InputRecordingWindow() {
    if (!RegisterClassOnce(kClassName) || !RegisterClassOnce(kPaneClass)) return;
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND window = Create(kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 100, 100,
                         400, 300, nullptr, nullptr, instance);
    if (window == nullptr) return;
    // The pane sits in the lower right of the client area; clicks above and left of it reach the window.
    pane_.Create(kPaneClass, "", WS_CHILD | WS_VISIBLE, 0, 200, 150, 150, 80, window, nullptr, instance);
}

InputRecordingWindow::~InputRecordingWindow() {
    Destroy();
    PumpMessages(0);
}

LRESULT InputRecordingWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Record(hwnd(), message, wParam, lParam) ? 0 : Window::HandleMessage(message, wParam, lParam);
}

LRESULT InputRecordingWindow::Pane::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return owner_.Record(hwnd(), message, wParam, lParam) ? 0
                                                          : Window::HandleMessage(message, wParam, lParam);
}

bool InputRecordingWindow::Record(HWND from, UINT message, WPARAM wParam, LPARAM lParam) {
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
            break;
        default:
            return false;
    }
    const std::string prefix = from == pane_.hwnd() ? "pane:" : "";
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
    return true;
}

bool InputRecordingWindow::BringToFront(DWORD timeoutMs) {
    return BringWindowToFront(hwnd(), timeoutMs);
}

bool InputRecordingWindow::WaitForEntries(std::size_t count, DWORD timeoutMs) {
    return PumpUntil([this, count] { return entries_.size() >= count; }, timeoutMs);
}

POINT InputRecordingWindow::ScreenPoint(int clientX, int clientY) const {
    POINT p{clientX, clientY};
    ClientToScreen(hwnd(), &p);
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
