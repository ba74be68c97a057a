#include "ui/win32/key_edit_ctrl.h"

#include <commctrl.h>

#include <string>

#include "keys/hotkey_text.h"

namespace tavrix::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 0x4B45;  // one subclass of ours per control

bool Held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

CKeyEditCtrl::~CKeyEditCtrl() {
    if (edit_ && IsWindow(edit_)) RemoveWindowSubclass(edit_, Proc, kSubclassId);
}

bool CKeyEditCtrl::Attach(HWND edit) {
    if (!edit || !SetWindowSubclass(edit, Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) return false;
    edit_ = edit;
    return true;
}

LRESULT CALLBACK CKeyEditCtrl::Proc(HWND window, UINT msg, WPARAM w, LPARAM l, UINT_PTR /*id*/,
                                    DWORD_PTR self) {
    auto* control = reinterpret_cast<CKeyEditCtrl*>(self);
    switch (msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            const ModifierState held{Held(VK_CONTROL), Held(VK_SHIFT), Held(VK_MENU)};
            const std::string text = CaptureKeyText(static_cast<int>(w), held, control->hotkeyMode_);
            SetWindowTextA(window, text.c_str());
            SendMessageA(window, EM_SETSEL, text.size(), text.size());
            break;
        }
        case WM_CHAR:
        case WM_SYSCHAR:
            // The text comes only from key presses.
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, Proc, kSubclassId);
            control->edit_ = nullptr;
            break;
        default:
            break;
    }
    return DefSubclassProc(window, msg, w, l);
}

}  // namespace tavrix::win32
