// The control window of the tests under Wine. What reaches the window shows where another process can read
// it: choosing File > Exit renames the window, and the selection notifications of the list and the combo box
// are written into the status bar ("List 1 selected" in the first part, "List 1 opened" in the second). The
// edit starts with "line" of its second line selected. The button "Stop answering" renames the window "Not
// answering" and leaves it hung for good.
#include "support/control_window.h"

// The common controls need the types of windows.h first.
#include <commctrl.h>

#include <initializer_list>

namespace {

constexpr int kExitCommand = 102;
constexpr int kListId = 12;
constexpr int kComboId = 13;
constexpr int kStatusId = 15;
constexpr int kStopAnsweringId = 16;

HMENU MakeMenu() {
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 101, "&Open");
    AppendMenuA(file, MF_STRING, kExitCommand, "E&xit");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    return bar;
}

HWND Child(HWND parent, const char* className, const char* text, DWORD style, int x, int y, int w, int h,
           int id) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                           nullptr);
}

void MakeControls(HWND window) {
    HWND edit =
        Child(window, "Edit", "first line\r\nsecond line", ES_MULTILINE | WS_BORDER, 10, 10, 200, 60, 10);
    SendMessageA(edit, EM_SETSEL, 19, 23);
    Child(window, "Button", "Remember me", BS_AUTOCHECKBOX, 220, 10, 120, 24, 11);
    HWND list = Child(window, "ListBox", "", WS_BORDER | LBS_NOTIFY, 10, 80, 120, 80, kListId);
    for (const char* item : {"apple", "banana", "cherry"})
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    HWND combo = Child(window, "ComboBox", "", CBS_DROPDOWNLIST, 140, 80, 120, 120, kComboId);
    for (const char* item : {"red", "green"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    HWND tabs = Child(window, WC_TABCONTROLA, "", 0, 10, 170, 200, 40, 14);
    TCITEMA tab{};
    tab.mask = TCIF_TEXT;
    for (int i = 0; i < 3; ++i) {
        char name[] = "Tab 0";
        name[4] = static_cast<char>('1' + i);
        tab.pszText = name;
        SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&tab));
    }
    HWND status = Child(window, STATUSCLASSNAMEA, "", 0, 0, 0, 0, 0, kStatusId);
    int edges[] = {100, -1};
    SendMessageA(status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(edges));
    SendMessageA(status, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>("Ready"));
    SendMessageA(status, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>("Line 4"));
    Child(window, "Button", "Stop answering", BS_PUSHBUTTON, 220, 40, 120, 24, kStopAnsweringId);
}

// Writes "List 2 selected" (or "Combo ...", "... opened", "... accepted") into one part of the status bar.
void ShowNotification(HWND window, const char* control, LRESULT index, int part, const char* what) {
    char text[64];
    wsprintfA(text, "%s %d %s", control, static_cast<int>(index), what);
    SendDlgItemMessageA(window, kStatusId, SB_SETTEXTA, part, reinterpret_cast<LPARAM>(text));
}

void Notified(HWND window, int id, int code, HWND control) {
    if (id == kListId && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        const LRESULT index = SendMessageA(control, LB_GETCURSEL, 0, 0);
        ShowNotification(window, "List", index, code == LBN_SELCHANGE ? 0 : 1,
                         code == LBN_SELCHANGE ? "selected" : "opened");
    } else if (id == kComboId && (code == CBN_SELCHANGE || code == CBN_SELENDOK)) {
        const LRESULT index = SendMessageA(control, CB_GETCURSEL, 0, 0);
        ShowNotification(window, "Combo", index, code == CBN_SELCHANGE ? 0 : 1,
                         code == CBN_SELCHANGE ? "selected" : "accepted");
    }
}

}  // namespace

LRESULT ControlWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = hwnd();
    switch (message) {
        case WM_CREATE:
            MakeControls(window);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kExitCommand) SetWindowTextA(window, "Exit chosen");
            if (LOWORD(wParam) == kStopAnsweringId) {
                // A program that hangs: only ending its process closes it.
                SetWindowTextA(window, "Not answering");
                Sleep(INFINITE);
            }
            Notified(window, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return Window::HandleMessage(message, wParam, lParam);
    }
}

HWND ControlWindow::Create() {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSEXA cls{};
    cls.lpszClassName = "TavrixControlTest";
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    if (!tavrix::win32::RegisterWindowClass(cls)) return nullptr;
    // The window takes the menu; the menu is destroyed with it.
    HWND window = Window::Create("TavrixControlTest", "Tavrix Control Test", WS_OVERLAPPEDWINDOW, 0, 50, 60,
                                 420, 300, nullptr, MakeMenu(), GetModuleHandleA(nullptr));
    ShowWindow(window, SW_SHOW);
    return window;
}

int PumpUntilQuit() {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
