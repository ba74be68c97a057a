// Owners of Win32 handles, one per kind, so that no handle outlives its scope, and the one conversion between
// window handles and the portable window ids.
#pragma once

#include <windows.h>
// After windows.h, which it builds on.
#include <objbase.h>

#include <cstdint>

#include "platform/types.h"
#include "platform/unique_handle.h"

namespace tavrix::win32 {

using ::tavrix::UniqueHandle;

inline HWND ToHwnd(WindowId id) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(id.value));
}
inline WindowId ToWindowId(HWND hwnd) {
    return WindowId{static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(hwnd))};
}

// Traits of the kinds whose empty value is null; `Closer` lets go of one.
template <typename Handle, typename Closer>
struct NullInvalidTraits {
    using Type = Handle;
    static Type Invalid() { return nullptr; }
    static void Close(Type value) { Closer::Close(value); }
};

struct DestroyWindowCloser {
    static void Close(HWND window) { DestroyWindow(window); }
};
struct DestroyIconCloser {
    static void Close(HICON icon) { DestroyIcon(icon); }
};
struct DestroyMenuCloser {
    static void Close(HMENU menu) { DestroyMenu(menu); }
};
struct RegCloseKeyCloser {
    static void Close(HKEY key) { RegCloseKey(key); }
};
struct CloseHandleCloser {
    static void Close(HANDLE handle) { CloseHandle(handle); }
};
struct UnhookCloser {
    static void Close(HHOOK hook) { UnhookWindowsHookEx(hook); }
};
struct FreeLibraryCloser {
    static void Close(HMODULE module) { FreeLibrary(module); }
};
struct GlobalFreeCloser {
    static void Close(HGLOBAL memory) { GlobalFree(memory); }
};

using UniqueWindow = UniqueHandle<NullInvalidTraits<HWND, DestroyWindowCloser>>;
using UniqueIcon = UniqueHandle<NullInvalidTraits<HICON, DestroyIconCloser>>;
using UniqueMenu = UniqueHandle<NullInvalidTraits<HMENU, DestroyMenuCloser>>;
using UniqueRegKey = UniqueHandle<NullInvalidTraits<HKEY, RegCloseKeyCloser>>;
using UniqueKernelHandle = UniqueHandle<NullInvalidTraits<HANDLE, CloseHandleCloser>>;
using UniqueHook = UniqueHandle<NullInvalidTraits<HHOOK, UnhookCloser>>;
using UniqueModule = UniqueHandle<NullInvalidTraits<HMODULE, FreeLibraryCloser>>;
using UniqueGlobal = UniqueHandle<NullInvalidTraits<HGLOBAL, GlobalFreeCloser>>;

// A GDI object of one type (a bitmap, font, brush, pen, region) or of any (HGDIOBJ).
template <typename Object>
struct GdiObjectTraits {
    using Type = Object;
    static Type Invalid() { return nullptr; }
    static void Close(Type value) { DeleteObject(value); }
};
using UniqueGdiObject = UniqueHandle<GdiObjectTraits<HGDIOBJ>>;
using UniqueBitmap = UniqueHandle<GdiObjectTraits<HBITMAP>>;
using UniqueFont = UniqueHandle<GdiObjectTraits<HFONT>>;
using UniqueBrush = UniqueHandle<GdiObjectTraits<HBRUSH>>;

// A file (or pipe, or snapshot) as CreateFile and its kin open it: they answer INVALID_HANDLE_VALUE for none,
// but an owner may also be handed a null handle.
struct FileHandleTraits {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(Type value) { return value != INVALID_HANDLE_VALUE && value != nullptr; }
    static void Close(Type value) { CloseHandle(value); }
};
using UniqueFileHandle = UniqueHandle<FileHandleTraits>;

struct FindHandleTraits {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Type value) { FindClose(value); }
};
using UniqueFindHandle = UniqueHandle<FindHandleTraits>;

// Global memory locked for the scope; `data` is null when it could not be locked.
struct GlobalLockScope {
    explicit GlobalLockScope(HGLOBAL memory) : memory(memory), data(memory ? GlobalLock(memory) : nullptr) {}
    ~GlobalLockScope() {
        if (data) GlobalUnlock(memory);
    }
    GlobalLockScope(const GlobalLockScope&) = delete;
    GlobalLockScope& operator=(const GlobalLockScope&) = delete;
    HGLOBAL memory;
    void* data;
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

// The device context of one WM_PAINT, ended at the end of the scope.
class PaintDc {
  public:
    explicit PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintDc() {
        if (dc_) EndPaint(window_, &paint_);
    }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    HDC get() const { return dc_; }
    const PAINTSTRUCT& paint() const { return paint_; }

  private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A memory device context with one object selected into it for its lifetime; the object selected before is
// put back before the context goes, so that the object can be deleted after it.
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

// COM on this thread, apartment-threaded, for the owner's lifetime; a thread that already has it in another
// mode keeps its own, and only a successful initialisation is undone.
class ComInit {
  public:
    ComInit() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComInit() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComInit(const ComInit&) = delete;
    ComInit& operator=(const ComInit&) = delete;
    // COM is usable on this thread, whoever initialised it.
    bool ok() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

  private:
    HRESULT result_;
};

// A library loaded for as long as the owner lives, for functions that not every system version has.
class Library {
  public:
    explicit Library(const char* name) : module_(LoadLibraryA(name)) {}

    // The exported function, or null when the library or the function is missing.
    template <typename Function>
    Function* Get(const char* name) const {
        return module_
                   ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module_.get(), name)))
                   : nullptr;
    }

  private:
    UniqueModule module_;
};

// A COM interface pointer, released once; `put` hands its address to a creating call.
template <typename Interface>
class ComRef {
  public:
    ComRef() = default;
    ~ComRef() { reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ComRef(ComRef&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
    ComRef& operator=(ComRef&& other) noexcept {
        if (this != &other) {
            reset();
            p_ = other.p_;
            other.p_ = nullptr;
        }
        return *this;
    }
    void reset() {
        if (p_) p_->Release();
        p_ = nullptr;
    }
    Interface* get() const { return p_; }
    Interface* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For calls that answer an IUnknown** or void**.
    void** put_void() {
        reset();
        return reinterpret_cast<void**>(&p_);
    }
    Interface** put() {
        reset();
        return &p_;
    }

  private:
    Interface* p_ = nullptr;
};

// Wide text the system allocated with CoTaskMemAlloc, freed at the end of the scope.
class CoTaskText {
  public:
    CoTaskText() = default;
    ~CoTaskText() { CoTaskMemFree(text_); }
    CoTaskText(const CoTaskText&) = delete;
    CoTaskText& operator=(const CoTaskText&) = delete;
    LPWSTR* put() {
        CoTaskMemFree(text_);
        text_ = nullptr;
        return &text_;
    }
    LPCWSTR get() const { return text_; }

  private:
    LPWSTR text_ = nullptr;
};

}  // namespace tavrix::win32
