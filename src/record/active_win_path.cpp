#include "record/active_win_path.h"

#include <algorithm>

#include "base/ascii_case.h"

namespace tavrix {

namespace {

constexpr std::size_t kCaptureChars = 260;
constexpr std::size_t kSearchTitleChars = 255;
constexpr std::size_t kSearchClassChars = 16;
constexpr std::uint8_t kVkWin = 91;
constexpr std::uint8_t kVkD = 68;

struct PseudoWindow {
    const char* title;
    const char* path;
};

constexpr PseudoWindow kDesktop{kDesktopTitle, kDesktopPath};
constexpr PseudoWindow kStart{kStartMenu, kStartMenu};
constexpr PseudoWindow kTray{kTaskBar, kTaskBar};
constexpr PseudoWindow kDimmed{kDimmedDesktop, kDimmedDesktop};

// The pseudo identity of a shell window, in the order the checks are made; none for an ordinary window.
std::optional<PseudoWindow> PseudoIdentity(Windows& windows, WindowId top, const std::string& className) {
    if (top == windows.DesktopWindow() || top == windows.FindTopLevel("", "Program Manager")) return kDesktop;
    if (EqualsIgnoringAsciiCase(className, "BaseBar")) return kStart;
    if (EqualsIgnoringAsciiCase(className, "WorkerW")) return kDesktop;
    if (EqualsIgnoringAsciiCase(className, "Shell_TrayWnd")) return kTray;
    if (EqualsIgnoringAsciiCase(className, "DimmedWindowClass") ||
        EqualsIgnoringAsciiCase(className, "FakeDesktopWClass")) {
        return kDimmed;
    }
    return std::nullopt;
}

bool Is(const RecWinInfo& record, const char* title, const char* path) {
    return EqualsIgnoringAsciiCase(record.WinTitle, title) && EqualsIgnoringAsciiCase(record.WinPath, path);
}

}  // namespace

WindowId CActiveWinPath::TopLevelOf(WindowId window) {
    Windows& windows = platform_.windows;
    for (WindowId top : windows.TopLevelWindows()) {
        if (top == window || windows.IsChild(top, window)) return top;
    }
    // The desktop is no one's descendant, but it is recorded as the desktop.
    return window == windows.DesktopWindow() ? window : WindowId{};
}

bool CActiveWinPath::CaptureWindowIdentity(WindowId window) {
    Windows& windows = platform_.windows;
    const WindowId top = TopLevelOf(window);
    const std::optional<Rect> rect = top ? windows.WindowRect(top) : std::nullopt;
    if (!rect) return false;
    working.Window = top;
    working.WinRect = *rect;
    const std::string className = windows.ClassName(top, kCaptureChars);
    if (std::optional<PseudoWindow> pseudo = PseudoIdentity(windows, top, className)) {
        working.WinTitle = pseudo->title;
        working.WinPath = pseudo->path;
        return true;
    }
    std::optional<std::string> path = GetWindowProgramPath(top);
    if (!path) return false;
    working.WinPath = *path;
    working.WinTitle = windows.Title(top, kCaptureChars);
    if (EqualsIgnoringAsciiCase(working.WinTitle, kStartMenu) &&
        EqualsIgnoringAsciiCase(className, "DV2ControlHost")) {
        working.WinTitle = kStartMenu;
        working.WinPath = kStartMenu;
    }
    return true;
}

std::optional<std::string> CActiveWinPath::GetWindowProgramPath(WindowId window) {
    return platform_.windows.ProgramPath(window);
}

bool CActiveWinPath::IsExcluded(WindowId window) const {
    return std::find(excludedWindows.begin(), excludedWindows.end(), window) != excludedWindows.end();
}

bool CActiveWinPath::FindAndActivateWindow(RecWinInfo& record, bool exactOnly) {
    if (Is(record, kDesktopTitle, kDesktopPath)) {
        Input& input = platform_.input;
        const auto winScan = static_cast<std::uint8_t>(input.ScanCodeOf(kVkWin));
        const auto dScan = static_cast<std::uint8_t>(input.ScanCodeOf(kVkD));
        input.SendKeyEvent(kVkWin, winScan, 0);
        input.SendKeyEvent(kVkD, dScan, 0);
        input.SendKeyEvent(kVkD, dScan, key::kEventKeyUp);
        input.SendKeyEvent(kVkWin, winScan, key::kEventKeyUp);
        record.Window = {};
        return true;
    }
    if (Is(record, kTaskBar, kTaskBar) || Is(record, kStartMenu, kStartMenu) ||
        Is(record, kDimmedDesktop, kDimmedDesktop)) {
        record.Window = {};
        return true;
    }
    if (exactWindow) return ActivateAtRecordedRect(exactWindow, record);

    Windows& windows = platform_.windows;
    working = record;
    for (WindowId window : windows.TopLevelWindows()) {
        if (IsExcluded(window)) continue;
        const std::string title = windows.Title(window, kSearchTitleChars);
        if (title == "Program Manager") continue;
        if (windows.ClassName(window, kSearchClassChars) == "Shell_TrayWnd") continue;
        const std::optional<std::string> path = GetWindowProgramPath(window);
        if (!path || !EqualsIgnoringAsciiCase(*path, record.WinPath)) continue;
        if (title == record.WinTitle) {
            exactWindow = window;
            break;
        }
        if (!similarWindow) similarWindow = window;
    }
    if (exactWindow) return ActivateAtRecordedRect(exactWindow, record);
    if (!exactOnly && similarWindow) return ActivateAtRecordedRect(similarWindow, record);
    return false;
}

bool CActiveWinPath::ActivateAtRecordedRect(WindowId window, RecWinInfo& record) {
    Windows& windows = platform_.windows;
    if (!windows.IsWindow(window)) return false;
    if (platform_.input.IsMinimized(window)) windows.Show(window, show::kRestore);
    platform_.input.SetForegroundWindow(window);
    const Rect& r = record.WinRect;
    windows.PlaceAndShow(window, r.left, r.top, r.right - r.left, r.bottom - r.top);
    record.Window = window;
    return true;
}

}  // namespace tavrix
