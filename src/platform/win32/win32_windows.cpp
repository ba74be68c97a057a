#include "platform/win32/win32_windows.h"

#include <algorithm>

#include <windows.h>
// The other headers need the types of windows.h first.
#include <commctrl.h>
#include <psapi.h>

#include "platform/win32/win32_handles.h"

namespace tavrix {

using win32::ToHwnd;
using win32::ToWindowId;

namespace {

constexpr UINT kHungTimeoutMs = 5000;
constexpr std::size_t kStatusBufferBytes = 4095;
constexpr std::size_t kMenuTextChars = 32767;
constexpr DWORD kProcessQueryRead = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;  // 1040

HMENU ToMenu(MenuId id) {
    return reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id));
}
MenuId FromMenu(HMENU menu) {
    return static_cast<MenuId>(reinterpret_cast<std::uintptr_t>(menu));
}

BOOL CALLBACK Collect(HWND hwnd, LPARAM into) {
    reinterpret_cast<std::vector<WindowId>*>(into)->push_back(ToWindowId(hwnd));
    return TRUE;
}

// The process that owns a window, opened with the given rights.
win32::UniqueKernelHandle OpenOwner(HWND hwnd, DWORD access) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == 0) return win32::UniqueKernelHandle();
    return win32::UniqueKernelHandle(OpenProcess(access, FALSE, pid));
}

// Memory reserved in another process, released at the end of the scope.
class RemoteBuffer {
  public:
    RemoteBuffer(HANDLE process, std::size_t bytes)
        : process_(process),
          address_(VirtualAllocEx(process, nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {}
    ~RemoteBuffer() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    void* address() const { return address_; }

  private:
    HANDLE process_;
    void* address_;
};

std::optional<Rect> FromRect(BOOL ok, const RECT& r) {
    if (!ok) return std::nullopt;
    return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

Win32Windows::~Win32Windows() = default;

std::vector<WindowId> Win32Windows::TopLevelWindows() {
    std::vector<WindowId> result;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&result));
    return result;
}

std::vector<WindowId> Win32Windows::Descendants(WindowId window) {
    std::vector<WindowId> result;
    EnumChildWindows(ToHwnd(window), Collect, reinterpret_cast<LPARAM>(&result));
    return result;
}

WindowId Win32Windows::DesktopWindow() {
    return ToWindowId(GetDesktopWindow());
}

WindowId Win32Windows::FindTopLevel(const std::string& className, const std::string& title) {
    return ToWindowId(FindWindowA(className.empty() ? nullptr : className.c_str(),
                                  title.empty() ? nullptr : title.c_str()));
}

bool Win32Windows::IsWindow(WindowId window) {
    return ::IsWindow(ToHwnd(window)) != 0;
}

bool Win32Windows::IsChild(WindowId parent, WindowId window) {
    return ::IsChild(ToHwnd(parent), ToHwnd(window)) != 0;
}

std::string Win32Windows::Title(WindowId window, std::size_t maxChars) {
    std::string buffer(maxChars + 1, '\0');
    int n = GetWindowTextA(ToHwnd(window), buffer.data(), static_cast<int>(buffer.size()));
    buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return buffer;
}

std::string Win32Windows::ClassName(WindowId window, std::size_t maxChars) {
    std::string buffer(maxChars + 1, '\0');
    int n = GetClassNameA(ToHwnd(window), buffer.data(), static_cast<int>(buffer.size()));
    buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return buffer;
}

bool Win32Windows::IsHung(WindowId window) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(ToHwnd(window), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kHungTimeoutMs, &answer) == 0;
}

bool Win32Windows::IsVisible(WindowId window) {
    return IsWindowVisible(ToHwnd(window)) != 0;
}

bool Win32Windows::IsEnabled(WindowId window) {
    return IsWindowEnabled(ToHwnd(window)) != 0;
}

bool Win32Windows::IsMaximized(WindowId window) {
    return IsZoomed(ToHwnd(window)) != 0;
}

std::optional<Rect> Win32Windows::WindowRect(WindowId window) {
    RECT r{};
    return FromRect(GetWindowRect(ToHwnd(window), &r), r);
}

std::optional<Rect> Win32Windows::ClientRect(WindowId window) {
    RECT r{};
    return FromRect(GetClientRect(ToHwnd(window), &r), r);
}

std::optional<Point> Win32Windows::ClientToScreen(WindowId window, Point point) {
    POINT p{point.x, point.y};
    if (!::ClientToScreen(ToHwnd(window), &p)) return std::nullopt;
    return Point{p.x, p.y};
}

std::optional<Point> Win32Windows::ScreenToClient(WindowId window, Point point) {
    POINT p{point.x, point.y};
    if (!::ScreenToClient(ToHwnd(window), &p)) return std::nullopt;
    return Point{p.x, p.y};
}

int Win32Windows::ControlId(WindowId window) {
    return GetDlgCtrlID(ToHwnd(window));
}

std::optional<std::string> Win32Windows::ProgramPath(WindowId window) {
    win32::UniqueKernelHandle process = OpenOwner(ToHwnd(window), kProcessQueryRead);
    if (!process) return std::nullopt;
    char path[1025] = {};
    DWORD n = GetModuleFileNameExA(process.get(), nullptr, path, 1024);
    if (n == 0) return std::nullopt;
    return std::string(path, n);
}

bool Win32Windows::Show(WindowId window, int command) {
    ShowWindow(ToHwnd(window), command);
    return ::IsWindow(ToHwnd(window)) != 0;
}

bool Win32Windows::Move(WindowId window, int x, int y, int width, int height) {
    return MoveWindow(ToHwnd(window), x, y, width, height, TRUE) != 0;
}

bool Win32Windows::PlaceAndShow(WindowId window, int x, int y, int width, int height) {
    return SetWindowPos(ToHwnd(window), nullptr, x, y, width, height, SWP_SHOWWINDOW) != 0;
}

bool Win32Windows::SetTopmost(WindowId window, bool topmost) {
    return SetWindowPos(ToHwnd(window), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != 0;
}

bool Win32Windows::SetTitle(WindowId window, const std::string& title) {
    return SetWindowTextA(ToHwnd(window), title.c_str()) != 0;
}

bool Win32Windows::Enable(WindowId window, bool enable) {
    EnableWindow(ToHwnd(window), enable ? TRUE : FALSE);
    return ::IsWindow(ToHwnd(window)) != 0;
}

bool Win32Windows::SetFocus(WindowId window) {
    SetLastError(0);
    HWND previous = ::SetFocus(ToHwnd(window));
    return previous != nullptr || GetLastError() == 0;
}

WindowId Win32Windows::FocusWindow() {
    return ToWindowId(GetFocus());
}

bool Win32Windows::SetActiveWindow(WindowId window) {
    return ::SetActiveWindow(ToHwnd(window)) != nullptr;
}

std::optional<Point> Win32Windows::CaretPosition() {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    HWND foreground = GetForegroundWindow();
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info) || !info.hwndCaret) {
        return std::nullopt;
    }
    POINT p{};
    if (!GetCaretPos(&p)) return std::nullopt;
    return Point{p.x, p.y};
}

bool Win32Windows::CloseWithin(WindowId window, std::uint32_t ms) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(ToHwnd(window), WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, ms, &answer) != 0;
}

bool Win32Windows::EndOwnerProcess(WindowId window) {
    win32::UniqueKernelHandle process = OpenOwner(ToHwnd(window), PROCESS_ALL_ACCESS);
    return process && TerminateProcess(process.get(), 0) != 0;
}

std::int64_t Win32Windows::SendNumbers(WindowId window, unsigned message, std::uint64_t wParam,
                                       std::int64_t lParam) {
    return static_cast<std::int64_t>(
        SendMessageA(ToHwnd(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
}

std::int64_t Win32Windows::SendWithText(WindowId window, unsigned message, std::uint64_t wParam,
                                        const std::string& text) {
    return static_cast<std::int64_t>(SendMessageA(ToHwnd(window), message, static_cast<WPARAM>(wParam),
                                                  reinterpret_cast<LPARAM>(text.c_str())));
}

std::optional<std::string> Win32Windows::SendForText(WindowId window, unsigned message, std::uint64_t wParam,
                                                     std::size_t maxChars) {
    HWND hwnd = ToHwnd(window);
    // A list item is copied whole, so the buffer is sized by the item, whatever the caller wants of it. Items
    // are read as wide text and converted here: not every system hands a list of another process its items in
    // the ANSI form.
    if (message == LB_GETTEXT || message == CB_GETLBTEXT) {
        const LRESULT length =
            SendMessageW(hwnd, message == LB_GETTEXT ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, wParam, 0);
        if (length < 0) return std::nullopt;
        std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
        const LRESULT n = SendMessageW(hwnd, message, wParam, reinterpret_cast<LPARAM>(wide.data()));
        if (n < 0) return std::nullopt;
        wide.resize(std::min(static_cast<std::size_t>(n), static_cast<std::size_t>(length)));
        std::string text(wide.size() * 2 + 1, '\0');
        const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                              text.data(), static_cast<int>(text.size()), nullptr, nullptr);
        text.resize(std::min(static_cast<std::size_t>(bytes > 0 ? bytes : 0), maxChars));
        return text;
    }
    const std::size_t bufferChars = maxChars;
    std::string buffer(bufferChars + 2, '\0');
    if (message == EM_GETLINE) {
        const auto size = static_cast<WORD>(std::min<std::size_t>(maxChars, 0xFFFF));
        buffer[0] = static_cast<char>(size & 0xFF);
        buffer[1] = static_cast<char>(size >> 8);
    }
    const LRESULT n =
        SendMessageA(hwnd, message, static_cast<WPARAM>(wParam), reinterpret_cast<LPARAM>(buffer.data()));
    if (n < 0) return std::nullopt;
    buffer.resize(std::min<std::size_t>({static_cast<std::size_t>(n), maxChars, bufferChars}));
    return buffer;
}

bool Win32Windows::Post(WindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam) {
    return PostMessageA(ToHwnd(window), message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)) !=
           0;
}

std::optional<std::string> Win32Windows::StatusBarText(WindowId statusBar, int part) {
    HWND hwnd = ToHwnd(statusBar);
    win32::UniqueKernelHandle process = OpenOwner(
        hwnd, PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION);
    if (!process) return std::nullopt;
    // The bar copies the whole text, however long, so the buffer in its process is sized by the text (two
    // bytes a character, for the code pages that need them) and never smaller than the usual one.
    const std::size_t length = LOWORD(SendMessageA(hwnd, SB_GETTEXTLENGTHA, static_cast<WPARAM>(part), 0));
    const std::size_t bytes = std::max(kStatusBufferBytes, 2 * length + 1);
    RemoteBuffer remote(process.get(), bytes);
    if (!remote.address()) return std::nullopt;
    SendMessageA(hwnd, SB_GETTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(remote.address()));
    std::string local(bytes, '\0');
    SIZE_T read = 0;
    if (!ReadProcessMemory(process.get(), remote.address(), local.data(), bytes, &read)) return std::nullopt;
    local.resize(std::min(local.find('\0'), bytes));
    return local;
}

MenuId Win32Windows::MenuBar(WindowId window) {
    return FromMenu(GetMenu(ToHwnd(window)));
}

int Win32Windows::MenuItemCount(MenuId menu) {
    return GetMenuItemCount(ToMenu(menu));
}

std::string Win32Windows::MenuItemText(MenuId menu, int position) {
    std::string buffer(kMenuTextChars + 1, '\0');
    int n = GetMenuStringA(ToMenu(menu), static_cast<UINT>(position), buffer.data(),
                           static_cast<int>(buffer.size()), MF_BYPOSITION);
    buffer.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return buffer;
}

int Win32Windows::MenuItemCommand(MenuId menu, int position) {
    return static_cast<int>(GetMenuItemID(ToMenu(menu), position));
}

MenuId Win32Windows::SubMenu(MenuId menu, int position) {
    return FromMenu(GetSubMenu(ToMenu(menu), position));
}

Point Win32Windows::CursorPosition() {
    POINT p{};
    GetCursorPos(&p);
    return Point{p.x, p.y};
}

void Win32Windows::ShowTooltip(const std::string& text, Point at) {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.lpszText = const_cast<char*>(text.c_str());
    HWND tip = tooltip_.get();
    if (!tip) {
        INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&classes);
        tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, TTS_NOPREFIX | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
        if (!tip) return;
        tooltip_.reset(tip);
        SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN));
    } else {
        SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageA(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageA(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace tavrix
