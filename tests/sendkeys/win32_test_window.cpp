#include "sendkeys/win32_test_window.h"

#include <cstdio>

#include "support/win32_message_pump.h"

namespace tavrix::test {

namespace {
constexpr char kClassName[] = "TavrixKeyRecordingWindow";
}  // namespace

KeyRecordingWindow::KeyRecordingWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &KeyRecordingWindow::Procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);  // fails harmlessly when an earlier window registered it
    hwnd_ = CreateWindowExA(0, kClassName, "Key recording window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                            300, 200, nullptr, nullptr, wc.hInstance, this);
}

KeyRecordingWindow::~KeyRecordingWindow() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    PumpMessages(0);
}

WindowId KeyRecordingWindow::id() const {
    return WindowId{static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(hwnd_))};
}

LRESULT CALLBACK KeyRecordingWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<KeyRecordingWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
            if (self != nullptr) self->messages_.push_back({message, wParam});
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

bool KeyRecordingWindow::BringToFront(DWORD timeoutMs) {
    return BringWindowToFront(hwnd_, timeoutMs);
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
