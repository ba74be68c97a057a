// Windows of the simulated desktop: a tree of windows with titles, classes, rectangles and states, the
// contents of list, combo, edit, button, tab and status-bar controls answering the system's messages, menus,
// windows that appear or close at given virtual times, and a log of every message sent or posted.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_input.h"
#include "platform/windows.h"

namespace tavrix {

// What a test says about a window when it adds one; everything else starts as a fresh window has it.
struct SimWindowSpec {
    std::string title;
    std::string className;
    Rect rect{};               // screen coordinates
    WindowId parent{};         // none for a top-level window
    std::uint32_t thread = 2;  // the engine's own thread is SimInput::kOwnThread
    std::uint32_t process = 100;
    std::string programPath = "C:\\Program Files\\App\\app.exe";
    int controlId = 0;
    bool visible = true;
    bool enabled = true;
};

struct SimMenuItem {
    std::string text;
    int command = -1;
    std::vector<SimMenuItem> submenu;
};

struct SimWindowMessage {
    WindowId window;
    unsigned message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
    std::string text;  // the text parameter of a text message
    bool posted = false;
};

class SimWindows : public Windows {
  public:
    SimWindows(const SimClock& clock, SimInput& input) : clock_(clock), input_(input) {}

    std::vector<WindowId> TopLevelWindows() override;
    std::vector<WindowId> Descendants(WindowId window) override;
    WindowId DesktopWindow() override { return kDesktop; }
    WindowId FindTopLevel(const std::string& className, const std::string& title) override;
    bool IsWindow(WindowId window) override { return Live(window) != nullptr; }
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
    std::optional<Point> CaretPosition() override { return caret_; }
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
    Point CursorPosition() override { return input_.Cursor(); }
    void ShowTooltip(const std::string& text, Point at) override;

    // --- Test control ---
    static constexpr WindowId kDesktop{1};
    WindowId Add(const SimWindowSpec& spec);
    // A window that exists only from `ms` on the virtual clock.
    WindowId AddAt(std::int64_t ms, const SimWindowSpec& spec);
    // The window and its descendants are gone from `ms` on.
    void CloseAt(WindowId window, std::int64_t ms);
    void SetHung(WindowId window, bool hung);
    void SetMaximized(WindowId window, bool maximized);
    void SetItems(WindowId window, std::vector<std::string> items, int selection = -1);
    const std::vector<std::string>& Items(WindowId window);
    int Selection(WindowId window);
    void SetChecked(WindowId window, int check);
    // A button whose posted click toggles its check mark.
    void MakeCheckBox(WindowId window);
    void SetTabs(WindowId window, int count, int selection);
    void SetEditSelection(WindowId window, int start, int end);
    void SetStatusParts(WindowId window, std::vector<std::string> parts);
    void SetMenu(WindowId window, std::vector<SimMenuItem> items);
    void SetClientInset(WindowId window, Rect inset);
    void SetCaret(std::optional<Point> caret) { caret_ = caret; }
    void SetCursor(Point at) { input_.SetCursor(at); }
    void SetFocusWindow(WindowId window) { focus_ = window; }
    // SetFocus answers failure for this window.
    void RefuseFocus(WindowId window);
    bool IsTopmost(WindowId window);
    bool DropdownShown(WindowId window);
    const std::vector<SimWindowMessage>& MessageLog() const { return log_; }
    void ClearMessageLog() { log_.clear(); }
    std::vector<std::uint32_t> EndedProcesses() const { return ended_; }
    const std::string& TooltipText() const { return tooltipText_; }
    Point TooltipPosition() const { return tooltipAt_; }
    int TooltipWindowsCreated() const { return tooltipsCreated_; }

  private:
    struct Node {
        SimWindowSpec spec;
        std::int64_t bornMs = 0;
        std::optional<std::int64_t> goneMs;
        bool hung = false;
        bool maximized = false;
        bool topmost = false;
        bool refusesFocus = false;
        bool checkBox = false;
        bool dropdown = false;
        Rect clientInset;
        std::vector<std::string> items;
        int selection = -1;
        int check = 0;
        int tabCount = 0;
        int tabSelection = -1;
        int selStart = 0;
        int selEnd = 0;
        std::vector<std::string> parts;
        std::vector<SimMenuItem> menu;
    };

    std::int64_t NowMs() const { return clock_.NowMicroseconds() / 1000; }
    Node* Live(WindowId window);
    Node& Existing(WindowId window);
    void Record(WindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam,
                std::string text, bool posted);
    void CloseNow(WindowId window);
    std::int64_t ListMessage(Node& node, unsigned message, std::uint64_t wParam, const std::string* text);
    std::int64_t EditMessage(Node& node, unsigned message, std::uint64_t wParam);
    const std::vector<SimMenuItem>* MenuItems(MenuId menu);

    const SimClock& clock_;
    SimInput& input_;
    std::uint64_t nextId_ = 0x10;
    std::vector<WindowId> order_;  // creation order, which is the Z order
    std::map<std::uint64_t, Node> nodes_;
    // Menus are numbered by their window and the path of positions that leads to them.
    std::map<MenuId, std::pair<WindowId, std::vector<int>>> menus_;
    WindowId focus_;
    std::optional<Point> caret_;
    std::string tooltipText_;
    Point tooltipAt_;
    int tooltipsCreated_ = 0;
    std::vector<SimWindowMessage> log_;
    std::vector<std::uint32_t> ended_;
};

}  // namespace tavrix
