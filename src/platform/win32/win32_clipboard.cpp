#include "platform/win32/win32_clipboard.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace tavrix {

namespace {

// Another program may hold the clipboard for a moment.
constexpr int kOpenAttempts = 20;

class ClipboardOpen {
  public:
    ClipboardOpen() = default;
    ~ClipboardOpen() {
        if (open) CloseClipboard();
    }
    ClipboardOpen(const ClipboardOpen&) = delete;
    ClipboardOpen& operator=(const ClipboardOpen&) = delete;
    bool open = false;
};

}  // namespace

bool Win32Clipboard::Open() {
    if (!owner_.get()) {
        owner_.reset(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     GetModuleHandleA(nullptr), nullptr));
    }
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(owner_.get())) return true;
        Sleep(10);
    }
    return false;
}

std::optional<std::string> Win32Clipboard::GetText() {
    if (!IsClipboardFormatAvailable(CF_TEXT)) return std::nullopt;
    ClipboardOpen clipboard;
    clipboard.open = Open();
    if (!clipboard.open) return std::nullopt;
    HGLOBAL memory = GetClipboardData(CF_TEXT);
    win32::GlobalLockScope lock(memory);
    if (!lock.data) return std::nullopt;
    // The text ends at its zero, or at the end of the memory when a program put it there without one.
    const char* text = static_cast<const char*>(lock.data);
    const std::size_t size = GlobalSize(memory);
    return std::string(text, std::find(text, text + size, '\0'));
}

bool Win32Clipboard::PutText(const std::string& text) {
    win32::UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
    if (!memory) return false;
    {
        win32::GlobalLockScope lock(memory.get());
        if (!lock.data) return false;
        std::memcpy(lock.data, text.c_str(), text.size() + 1);
    }
    ClipboardOpen clipboard;
    clipboard.open = Open();
    if (!clipboard.open || !EmptyClipboard() || !SetClipboardData(CF_TEXT, memory.get())) return false;
    memory.release();  // the clipboard's now
    return true;
}

}  // namespace tavrix
