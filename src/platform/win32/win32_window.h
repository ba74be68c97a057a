// The base of every window and dialog of ours: the object is attached to its window by the first message the
// window gets that can carry it (WM_NCCREATE, WM_INITDIALOG), so that no later message misses it, and
// detached by the last (WM_NCDESTROY), so that nothing reaches an object that has gone. Derived classes
// override the handlers they need.
#pragma once

#include <windows.h>

namespace tavrix::win32 {

// Registers a window class once per process; true when it is registered now or was before. The size field is
// filled in, and a class without a procedure or instance gets Window::Proc and this program's instance.
bool RegisterWindowClass(WNDCLASSEXA cls);

// A window of a class whose procedure is Window::Proc. The object must outlive its window, or destroy it: the
// destructor destroys a window still alive, after detaching it, so that a derived class whose handlers must
// see WM_DESTROY destroys its window in its own destructor.
class Window {
  public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window with this object attached; null when it could not be created (or one is alive).
    HWND Create(const char* className, const char* title, DWORD style, DWORD exStyle, int x, int y, int w,
                int h, HWND parent, HMENU menu, HINSTANCE instance);
    HWND hwnd() const { return hwnd_; }
    void Destroy();

    static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM w, LPARAM l);

  protected:
    // Every message the window gets from WM_NCCREATE to WM_NCDESTROY, both included.
    virtual LRESULT HandleMessage(UINT msg, WPARAM w, LPARAM l);

  private:
    HWND hwnd_ = nullptr;
};

// A dialog whose object is attached at WM_INITDIALOG. Esc, the Cancel button (IDCANCEL) and the close box
// reach OnClose; when it leaves them to the base, a modal dialog ends with IDCANCEL and a modeless one is
// destroyed.
class Dialog {
  public:
    Dialog() = default;
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog of the resource until it ends; the value given to EndDialog, or -1 when it could not
    // run.
    INT_PTR RunModal(HINSTANCE instance, int resourceId, HWND parent);
    // The same from a template in memory.
    INT_PTR RunModal(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND parent);
    // Creates the dialog and returns at once; null when it could not be created. The caller's message loop
    // passes the dialog's messages through IsDialogMessage for the keyboard to work in it.
    HWND CreateModeless(HINSTANCE instance, int resourceId, HWND parent);
    HWND CreateModeless(HINSTANCE instance, const DLGTEMPLATE* dialogTemplate, HWND parent);
    HWND hwnd() const { return hwnd_; }

    // Ends a modal dialog with the value RunModal returns; destroys a modeless one.
    void EndDialog(INT_PTR result);
    void Destroy();

    static INT_PTR CALLBACK Proc(HWND window, UINT msg, WPARAM w, LPARAM l);

  protected:
    // Return true to let the system give the focus to the first control that takes it (the default).
    virtual bool OnInit() { return true; }
    // A command of a control or menu other than IDCANCEL; true when handled.
    virtual bool OnCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    // A notification of a control; its result counts when `handled` is set.
    virtual LRESULT OnNotify(const NMHDR& /*header*/, bool& /*handled*/) { return 0; }
    virtual void OnTimer(UINT_PTR /*id*/) {}
    // Esc, IDCANCEL or the close box; true when handled, false to let the dialog end or go.
    virtual bool OnClose() { return false; }
    // Any other message; its result counts when `handled` is set.
    virtual INT_PTR HandleMessage(UINT /*msg*/, WPARAM /*w*/, LPARAM /*l*/, bool& /*handled*/) { return 0; }

  private:
    INT_PTR Dispatch(HWND window, UINT msg, WPARAM w, LPARAM l);
    // What the dialog procedure returns for a handled message with this result.
    static INT_PTR Answer(HWND window, UINT msg, INT_PTR result);

    HWND hwnd_ = nullptr;
    bool modal_ = false;
};

}  // namespace tavrix::win32
