#include "platform/win32/win32_window.h"

#include <utility>

namespace tavrix::win32 {

namespace {

// The messages whose answer a dialog procedure returns itself instead of through DWLP_MSGRESULT.
bool AnswersDirectly(UINT msg) {
    switch (msg) {
        case WM_CHARTOITEM:
        case WM_COMPAREITEM:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_INITDIALOG:
        case WM_QUERYDRAGICON:
        case WM_VKEYTOITEM:
            return true;
        default:
            return false;
    }
}

template <typename Object>
Object* Attached(HWND window, int slot) {
    return reinterpret_cast<Object*>(GetWindowLongPtrA(window, slot));
}

void Attach(HWND window, int slot, void* object) {
    SetWindowLongPtrA(window, slot, reinterpret_cast<LONG_PTR>(object));
}

}  // namespace

bool RegisterWindowClass(WNDCLASSEXA cls) {
    cls.cbSize = sizeof cls;
    if (!cls.lpfnWndProc) cls.lpfnWndProc = Window::Proc;
    if (!cls.hInstance) cls.hInstance = GetModuleHandleA(nullptr);
    return RegisterClassExA(&cls) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

Window::~Window() {
    if (!hwnd_) return;
    // The derived part has gone: the window's last messages find no object.
    HWND window = std::exchange(hwnd_, nullptr);
    Attach(window, GWLP_USERDATA, nullptr);
    DestroyWindow(window);
}

HWND Window::Create(const char* className, const char* title, DWORD style, DWORD exStyle, int x, int y, int w,
                    int h, HWND parent, HMENU menu, HINSTANCE instance) {
    if (hwnd_) return nullptr;
    HWND window = CreateWindowExA(exStyle, className, title, style, x, y, w, h, parent, menu, instance, this);
    // A window of a class with another procedure is not attached, but still this object's.
    if (window && !hwnd_) hwnd_ = window;
    return window;
}

void Window::Destroy() {
    if (hwnd_) DestroyWindow(hwnd_);
}

LRESULT CALLBACK Window::Proc(HWND window, UINT msg, WPARAM w, LPARAM l) {
    Window* self = nullptr;
    if (msg == WM_NCCREATE) {
        self = static_cast<Window*>(reinterpret_cast<const CREATESTRUCTA*>(l)->lpCreateParams);
        if (self) {
            self->hwnd_ = window;
            Attach(window, GWLP_USERDATA, self);
        }
    } else {
        self = Attached<Window>(window, GWLP_USERDATA);
    }
    if (!self) return DefWindowProcA(window, msg, w, l);
    if (msg != WM_NCDESTROY) return self->HandleMessage(msg, w, l);
    Attach(window, GWLP_USERDATA, nullptr);
    const LRESULT result = self->HandleMessage(msg, w, l);
    self->hwnd_ = nullptr;
    return result;
}

LRESULT Window::HandleMessage(UINT msg, WPARAM w, LPARAM l) {
    return DefWindowProcA(hwnd_, msg, w, l);
}

Dialog::~Dialog() {
    if (!hwnd_) return;
    HWND window = std::exchange(hwnd_, nullptr);
    Attach(window, DWLP_USER, nullptr);
    DestroyWindow(window);
}

INT_PTR Dialog::RunModal(HINSTANCE instance, int resourceId, HWND parent) {
    if (hwnd_) return -1;
    modal_ = true;
    const INT_PTR result =
        DialogBoxParamA(instance, MAKEINTRESOURCEA(resourceId), parent, Proc, reinterpret_cast<LPARAM>(this));
    modal_ = false;
    return result;
}

INT_PTR Dialog::RunModal(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND parent) {
    if (hwnd_) return -1;
    modal_ = true;
    const INT_PTR result =
        DialogBoxIndirectParamA(instance, dialogTemplate, parent, Proc, reinterpret_cast<LPARAM>(this));
    modal_ = false;
    return result;
}

HWND Dialog::CreateModeless(HINSTANCE instance, int resourceId, HWND parent) {
    if (hwnd_) return nullptr;
    return CreateDialogParamA(instance, MAKEINTRESOURCEA(resourceId), parent, Proc,
                              reinterpret_cast<LPARAM>(this));
}

HWND Dialog::CreateModeless(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND parent) {
    if (hwnd_) return nullptr;
    return CreateDialogIndirectParamA(instance, dialogTemplate, parent, Proc, reinterpret_cast<LPARAM>(this));
}

void Dialog::EndDialog(INT_PTR result) {
    if (!hwnd_) return;
    if (modal_) {
        ::EndDialog(hwnd_, result);
    } else {
        Destroy();
    }
}

void Dialog::Destroy() {
    if (hwnd_) DestroyWindow(hwnd_);
}

INT_PTR CALLBACK Dialog::Proc(HWND window, UINT msg, WPARAM w, LPARAM l) {
    Dialog* self = nullptr;
    if (msg == WM_INITDIALOG) {
        self = reinterpret_cast<Dialog*>(l);
        if (self) {
            self->hwnd_ = window;
            Attach(window, DWLP_USER, self);
        }
    } else {
        self = Attached<Dialog>(window, DWLP_USER);
    }
    if (!self) return FALSE;
    if (msg != WM_NCDESTROY) return self->Dispatch(window, msg, w, l);
    Attach(window, DWLP_USER, nullptr);
    const INT_PTR result = self->Dispatch(window, msg, w, l);
    self->hwnd_ = nullptr;
    return result;
}

INT_PTR Dialog::Dispatch(HWND window, UINT msg, WPARAM w, LPARAM l) {
    bool handled = false;
    switch (msg) {
        case WM_INITDIALOG:
            return OnInit() ? TRUE : FALSE;
        case WM_COMMAND:
            // The close box becomes IDCANCEL in the system's dialog procedure, as Esc does.
            if (LOWORD(w) == IDCANCEL) {
                if (!OnClose()) EndDialog(IDCANCEL);
                return TRUE;
            }
            return OnCommand(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l)) ? TRUE : FALSE;
        case WM_NOTIFY: {
            const LRESULT result = OnNotify(*reinterpret_cast<const NMHDR*>(l), handled);
            return handled ? Answer(window, msg, result) : FALSE;
        }
        case WM_TIMER:
            OnTimer(static_cast<UINT_PTR>(w));
            return TRUE;
        default: {
            const INT_PTR result = HandleMessage(msg, w, l, handled);
            return handled ? Answer(window, msg, result) : FALSE;
        }
    }
}

INT_PTR Dialog::Answer(HWND window, UINT msg, INT_PTR result) {
    if (AnswersDirectly(msg)) return result;
    SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
    return TRUE;
}

}  // namespace tavrix::win32
