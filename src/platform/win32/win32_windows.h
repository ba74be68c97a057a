#pragma once

#include "platform/win32/win32_handles.h"
#include "platform/windows.h"

namespace tavrix {

class Win32Windows : public Windows {
  public:
    Win32Windows() = default;
    ~Win32Windows() override;
    Win32Windows(const Win32Windows&) = delete;
    Win32Windows& operator=(const Win32Windows&) = delete;

    std::vector<WindowId> TopLevelWindows() override;
    std::vector<WindowId> Descendants(WindowId window) override;
    WindowId DesktopWindow() override;
    WindowId FindTopLevel(const std::string& className, const std::string& title) override;
    bool IsWindow(WindowId window) override;
    bool IsChild(WindowId parent, WindowId window) override;
    std::string Title(WindowId window, std::size_t maxChars) override;
    std::string ClassName(WindowId window, std::size_t maxChars) override;
    bool IsHung(WindowId window) override;
    bool IsVisible(WindowId window) override;
    bool IsEnabled(WindowId window) override;
    bool IsMaximized(WindowId window) override;
    std::optional<Rect> WindowRect(WindowId window) override;
    std::optional<Rect> ClientRect(WindowId window) override;
    std::optional<Point> ClientToScreen(WindowId window, Point point) override;
    std::optional<Point> ScreenToClient(WindowId window, Point point) override;
    int ControlId(WindowId window) override;
    std::optional<std::string> ProgramPath(WindowId window) override;
    bool Show(WindowId window, int command) override;
    bool Move(WindowId window, int x, int y, int width, int height) override;
    bool PlaceAndShow(WindowId window, int x, int y, int width, int height) override;
    bool SetTopmost(WindowId window, bool topmost) override;
    bool SetTitle(WindowId window, const std::string& title) override;
    bool Enable(WindowId window, bool enable) override;
    bool SetFocus(WindowId window) override;
    WindowId FocusWindow() override;
    bool SetActiveWindow(WindowId window) override;
    std::optional<Point> CaretPosition() override;
    bool CloseWithin(WindowId window, std::uint32_t ms) override;
    bool EndOwnerProcess(WindowId window) override;
    std::int64_t SendNumbers(WindowId window, unsigned message, std::uint64_t wParam,
                             std::int64_t lParam) override;
    std::int64_t SendWithText(WindowId window, unsigned message, std::uint64_t wParam,
                              const std::string& text) override;
    std::optional<std::string> SendForText(WindowId window, unsigned message, std::uint64_t wParam,
                                           std::size_t maxChars) override;
    bool Post(WindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam) override;
    std::optional<std::string> StatusBarText(WindowId statusBar, int part) override;
    MenuId MenuBar(WindowId window) override;
    int MenuItemCount(MenuId menu) override;
    std::string MenuItemText(MenuId menu, int position) override;
    int MenuItemCommand(MenuId menu, int position) override;
    MenuId SubMenu(MenuId menu, int position) override;
    Point CursorPosition() override;
    void ShowTooltip(const std::string& text, Point at) override;

  private:
    // The process's one tooltip window, destroyed with this object.
    win32::UniqueWindow tooltip_;
};

}  // namespace tavrix
