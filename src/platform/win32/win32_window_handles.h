// Owners of windows and GDI objects, so that none outlives its scope.
#pragma once

#include <windows.h>

namespace tavrix::win32 {

class WindowHandle {
  public:
    explicit WindowHandle(HWND h = nullptr) : h_(h) {}
    ~WindowHandle() { Reset(); }
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;
    HWND get() const { return h_; }
    void Reset(HWND h = nullptr) {
        if (h_) DestroyWindow(h_);
        h_ = h;
    }

  private:
    HWND h_;
};

class GdiObject {
  public:
    explicit GdiObject(HGDIOBJ h = nullptr) : h_(h) {}
    ~GdiObject() { Reset(); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    HGDIOBJ get() const { return h_; }
    void Reset(HGDIOBJ h = nullptr) {
        if (h_) DeleteObject(h_);
        h_ = h;
    }

  private:
    HGDIOBJ h_;
};

// A device context of a window, or of the whole screen for none (GetDC), released at the end of the scope.
class WindowDc {
  public:
    explicit WindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

  private:
    HWND window_;
    HDC dc_;
};

// A memory device context with one object selected into it for its lifetime.
class MemoryDc {
  public:
    MemoryDc(HDC like, HGDIOBJ selected) : dc_(CreateCompatibleDC(like)) {
        if (dc_ && selected) previous_ = SelectObject(dc_, selected);
    }
    ~MemoryDc() {
        if (!dc_) return;
        if (previous_) SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC get() const { return dc_; }
    bool ok() const { return dc_ != nullptr && previous_ != nullptr; }

  private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

// A window shown by a built-in with the fonts and bitmap its children draw with; the window goes first.
struct ShownWindow {
    GdiObject font;
    GdiObject boldFont;
    GdiObject bitmap;
    WindowHandle window;
    HWND progressBar = nullptr;
    HWND mainLabel = nullptr;
    HWND subLabel = nullptr;
};

}  // namespace tavrix::win32
