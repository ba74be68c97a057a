// A small window with one control of every kind the control built-ins work on, for the tests under Wine to
// find and drive from another process. Choosing File > Exit renames the window, so a test can see the
// command.
#include <windows.h>
// The common controls need the types of windows.h first.
#include <commctrl.h>

#include <initializer_list>

namespace {

constexpr int kExitCommand = 102;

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
    Child(window, "Edit", "first line\r\nsecond line", ES_MULTILINE | WS_BORDER, 10, 10, 200, 60, 10);
    Child(window, "Button", "Remember me", BS_AUTOCHECKBOX, 220, 10, 120, 24, 11);
    HWND list = Child(window, "ListBox", "", WS_BORDER | LBS_NOTIFY, 10, 80, 120, 80, 12);
    for (const char* item : {"apple", "banana", "cherry"})
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    HWND combo = Child(window, "ComboBox", "", CBS_DROPDOWNLIST, 140, 80, 120, 120, 13);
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
    HWND status = Child(window, STATUSCLASSNAMEA, "", 0, 0, 0, 0, 0, 15);
    int edges[] = {100, -1};
    SendMessageA(status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(edges));
    SendMessageA(status, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>("Ready"));
    SendMessageA(status, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>("Line 4"));
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            MakeControls(window);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kExitCommand) SetWindowTextA(window, "Exit chosen");
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int main() {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TavrixControlTest";
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "TavrixControlTest", "Tavrix Control Test", WS_OVERLAPPEDWINDOW, 50, 60,
                                  420, 300, nullptr, MakeMenu(), windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
