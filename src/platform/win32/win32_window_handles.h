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
