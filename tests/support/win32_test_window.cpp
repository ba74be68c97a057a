#include "support/win32_test_window.h"

#include <cstdio>

#include "platform/win32/win32_handles.h"
#include "support/win32_message_pump.h"

namespace tavrix::test {

namespace {
constexpr char kClassName[] = "TavrixKeyRecordingWindow";
}  // namespace

KeyRecordingWindow::KeyRecordingWindow() {
    WNDCLASSEXA cls{};
    cls.lpszClassName = kClassName;
    if (!win32::RegisterWindowClass(cls)) return;
    Create(kClassName, "Key recording window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 100, 100, 300, 200,
           nullptr, nullptr, GetModuleHandleA(nullptr));
}

KeyRecordingWindow::~KeyRecordingWindow() {
    Destroy();
    PumpMessages(0);
}

WindowId KeyRecordingWindow::id() const {
    return win32::ToWindowId(hwnd());
}

LRESULT KeyRecordingWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
            messages_.push_back({message, wParam});
            return 0;
        default:
            return Window::HandleMessage(message, wParam, lParam);
    }
}

bool KeyRecordingWindow::BringToFront(DWORD timeoutMs) {
    return BringWindowToFront(hwnd(), timeoutMs);
}

bool KeyRecordingWindow::WaitForMessages(std::size_t count, DWORD timeoutMs) {
    return PumpUntil([this, count] { return messages_.size() >= count; }, timeoutMs);
}

std::string KeyRecordingWindow::Recorded() const {
    std::string text;
    for (const KeyMessage& m : messages_) {
        char entry[16];
        const unsigned value = static_cast<unsigned>(m.wParam) & 0xFF;
        const bool printable = value > 0x20 && value < 0x7F;
        switch (m.message) {
            case WM_KEYDOWN:
                std::snprintf(entry, sizeof entry, "D%02X", value);
                break;
            case WM_KEYUP:
                std::snprintf(entry, sizeof entry, "U%02X", value);
                break;
            case WM_SYSKEYDOWN:
                std::snprintf(entry, sizeof entry, "SD%02X", value);
                break;
            case WM_SYSKEYUP:
                std::snprintf(entry, sizeof entry, "SU%02X", value);
                break;
            default:
                std::snprintf(entry, sizeof entry, printable ? "%s%c" : "%s%02X",
                              m.message == WM_SYSCHAR ? "SC" : "C", value);
                break;
        }
        if (!text.empty()) text += ' ';
        text += entry;
    }
    return text;
}

std::size_t EntryCount(const std::string& recorded) {
    if (recorded.empty()) return 0;
    std::size_t count = 1;
    for (char c : recorded) count += c == ' ' ? 1 : 0;
    return count;
}

}  // namespace tavrix::test
