// Windows and the controls in them: enumeration, texts, classes, rectangles and states, the changes scripts
// make to them, messages to controls (also of other processes), menus, status-bar texts and the tooltip.
// Foreground, minimised state, parents and thread input belong to the Input family.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace tavrix {

// Message numbers as the system's controls understand them.
namespace wmsg {
inline constexpr unsigned kNull = 0x0000;
inline constexpr unsigned kClose = 0x0010;
inline constexpr unsigned kSetText = 0x000C;
inline constexpr unsigned kGetText = 0x000D;
inline constexpr unsigned kGetTextLength = 0x000E;
inline constexpr unsigned kCommand = 0x0111;
inline constexpr unsigned kKeyDown = 0x0100;
inline constexpr unsigned kKeyUp = 0x0101;
inline constexpr unsigned kLButtonDown = 0x0201;
inline constexpr unsigned kLButtonUp = 0x0202;
inline constexpr unsigned kRButtonDown = 0x0204;
inline constexpr unsigned kRButtonUp = 0x0205;
inline constexpr unsigned kMButtonDown = 0x0207;
inline constexpr unsigned kMButtonUp = 0x0208;
inline constexpr std::uint64_t kMkLButton = 0x0001;
inline constexpr std::uint64_t kMkRButton = 0x0002;
inline constexpr std::uint64_t kMkMButton = 0x0010;

inline constexpr unsigned kEmGetSel = 0x00B0;
inline constexpr unsigned kEmGetLineCount = 0x00BA;
inline constexpr unsigned kEmReplaceSel = 0x00C2;
inline constexpr unsigned kEmGetLine = 0x00C4;
inline constexpr unsigned kEmLineFromChar = 0x00C9;
inline constexpr unsigned kBmGetCheck = 0x00F0;

inline constexpr unsigned kCbAddString = 0x0143;
inline constexpr unsigned kCbDeleteString = 0x0144;
inline constexpr unsigned kCbGetCount = 0x0146;
inline constexpr unsigned kCbGetCurSel = 0x0147;
inline constexpr unsigned kCbGetLbText = 0x0148;
inline constexpr unsigned kCbGetLbTextLen = 0x0149;
inline constexpr unsigned kCbSelectString = 0x014D;
inline constexpr unsigned kCbSetCurSel = 0x014E;
inline constexpr unsigned kCbShowDropdown = 0x014F;
inline constexpr unsigned kCbFindStringExact = 0x0158;

inline constexpr unsigned kLbAddString = 0x0180;
inline constexpr unsigned kLbDeleteString = 0x0182;
inline constexpr unsigned kLbSetCurSel = 0x0186;
inline constexpr unsigned kLbGetCurSel = 0x0188;
inline constexpr unsigned kLbGetText = 0x0189;
inline constexpr unsigned kLbGetTextLen = 0x018A;
inline constexpr unsigned kLbGetCount = 0x018B;
inline constexpr unsigned kLbSelectString = 0x018C;
inline constexpr unsigned kLbFindStringExact = 0x01A2;

inline constexpr unsigned kTcmGetCurSel = 0x130B;
inline constexpr unsigned kSbGetText = 0x0402;
inline constexpr unsigned kSbGetParts = 0x0406;

inline constexpr std::int64_t kListError = -1;  // LB_ERR and CB_ERR
}  // namespace wmsg

// ShowWindow commands.
namespace show {
inline constexpr int kHide = 0;
inline constexpr int kNormal = 1;
inline constexpr int kMinimize = 6;
inline constexpr int kMaximize = 3;
inline constexpr int kNoActivate = 4;
inline constexpr int kShow = 5;
inline constexpr int kMinNoActive = 7;
inline constexpr int kShowNa = 8;
inline constexpr int kRestore = 9;
inline constexpr int kShowMinimized = 2;
}  // namespace show

// An opaque menu handle; 0 is "no menu".
using MenuId = std::uint64_t;

class Windows {
  public:
    virtual ~Windows() = default;

    // --- Finding windows ---
    // Top-level windows in Z order (EnumWindows), hidden ones included.
    virtual std::vector<WindowId> TopLevelWindows() = 0;
    // Every descendant of a window in Z order, depth first (EnumChildWindows).
    virtual std::vector<WindowId> Descendants(WindowId window) = 0;
    virtual WindowId DesktopWindow() = 0;
    // The first top-level window of that class and title (FindWindowA); an empty text matches any.
    virtual WindowId FindTopLevel(const std::string& className, const std::string& title) = 0;
    virtual bool IsWindow(WindowId window) = 0;
    virtual bool IsChild(WindowId parent, WindowId window) = 0;

    // --- What a window is ---
    // The title as GetWindowTextA reads it (no message to another process), at most `maxChars` characters.
    virtual std::string Title(WindowId window, std::size_t maxChars) = 0;
    virtual std::string ClassName(WindowId window, std::size_t maxChars) = 0;
    // Whether the window fails to answer a null message within 5 s.
    virtual bool IsHung(WindowId window) = 0;
    virtual bool IsVisible(WindowId window) = 0;
    virtual bool IsEnabled(WindowId window) = 0;
    virtual bool IsMaximized(WindowId window) = 0;
    // Screen coordinates (left, top, right, bottom).
    virtual std::optional<Rect> WindowRect(WindowId window) = 0;
    // Client coordinates: left and top are 0.
    virtual std::optional<Rect> ClientRect(WindowId window) = 0;
    virtual std::optional<Point> ClientToScreen(WindowId window, Point point) = 0;
    virtual std::optional<Point> ScreenToClient(WindowId window, Point point) = 0;
    virtual int ControlId(WindowId window) = 0;
    // The executable of the process that owns the window, or none when it cannot be read.
    virtual std::optional<std::string> ProgramPath(WindowId window) = 0;

    // --- Changing a window ---
    virtual bool Show(WindowId window, int command) = 0;
    // Position and size, repainting (MoveWindow).
    virtual bool Move(WindowId window, int x, int y, int width, int height) = 0;
    // Position and size, showing the window without changing the Z order's topmost state (SetWindowPos 0x40).
    virtual bool PlaceAndShow(WindowId window, int x, int y, int width, int height) = 0;
    // Topmost or not, without moving, sizing or activating.
    virtual bool SetTopmost(WindowId window, bool topmost) = 0;
    virtual bool SetTitle(WindowId window, const std::string& title) = 0;
    virtual bool Enable(WindowId window, bool enable) = 0;
    // True when the focus moved there.
    virtual bool SetFocus(WindowId window) = 0;
    // The focus window of the calling thread (or of a thread whose input it shares).
    virtual WindowId FocusWindow() = 0;
    virtual bool SetActiveWindow(WindowId window) = 0;
    // The caret of the calling thread (or an attached one), in client coordinates of its window.
    virtual std::optional<Point> CaretPosition() = 0;
    // Asks the window to close and waits at most `ms` for it to answer; false when it did not.
    virtual bool CloseWithin(WindowId window, std::uint32_t ms) = 0;
    // Ends the process that owns the window, exit code 0.
    virtual bool EndOwnerProcess(WindowId window) = 0;

    // --- Messages ---
    // A message with number parameters; the control's answer (0 when it could not be sent).
    virtual std::int64_t SendNumbers(WindowId window, unsigned message, std::uint64_t wParam,
                                     std::int64_t lParam) = 0;
    // A message whose lParam is a text (WM_SETTEXT, the add, find and select messages of lists,
    // EM_REPLACESEL).
    virtual std::int64_t SendWithText(WindowId window, unsigned message, std::uint64_t wParam,
                                      const std::string& text) = 0;
    // A message that fills a buffer of `maxChars` characters (WM_GETTEXT, LB_GETTEXT, CB_GETLBTEXT,
    // EM_GETLINE); none when the control answers an error.
    virtual std::optional<std::string> SendForText(WindowId window, unsigned message, std::uint64_t wParam,
                                                   std::size_t maxChars) = 0;
    virtual bool Post(WindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam) = 0;
    // The text of one part (0-based) of a status bar, read through memory in the bar's own process.
    virtual std::optional<std::string> StatusBarText(WindowId statusBar, int part) = 0;

    // --- Menus ---
    virtual MenuId MenuBar(WindowId window) = 0;
    // -1 when the menu cannot be read.
    virtual int MenuItemCount(MenuId menu) = 0;
    virtual std::string MenuItemText(MenuId menu, int position) = 0;
    // The item's command id; -1 for a submenu or a failure.
    virtual int MenuItemCommand(MenuId menu, int position) = 0;
    virtual MenuId SubMenu(MenuId menu, int position) = 0;

    // --- The pointer and the tooltip ---
    virtual Point CursorPosition() = 0;
    // One tracking tooltip for the whole process: created on the first call, its text replaced later.
    virtual void ShowTooltip(const std::string& text, Point at) = 0;
};

}  // namespace tavrix
