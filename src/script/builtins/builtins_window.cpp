#include "script/builtins/builtins_window.h"

#include "script/builtins/force_foreground.h"
#include "script/builtins/window_results.h"
#include "script/builtins/window_search.h"

namespace tavrix {

namespace {

constexpr std::size_t kTextChars = 32767;
constexpr unsigned kMinimizeAllCommand = 419;
constexpr unsigned kMinimizeAllUndoCommand = 416;
constexpr std::uint32_t kKillAnswerMs = 500;

// The window named by the first two arguments, or none.
WindowId FindWindowOf(CMarquel_Script& engine, const ArgumentList& args) {
    WindowSearch search(engine);
    search.SetSearch(args);
    return search.FindTargetWindow() ? search.window() : WindowId{};
}

int NotFound(CMarquel_Script& engine) {
    engine.errorCode = 1;
    return kBuiltinOk;
}

int WinExists(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    result.SetInteger(FindWindowOf(engine, args) ? 1 : 0);
    return kBuiltinOk;
}

int WinActive(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const WindowId window = FindWindowOf(engine, args);
    result.SetInteger(window && window == engine.platform.input.ForegroundWindow() ? 1 : 0);
    return kBuiltinOk;
}

// Whether the condition of a window wait holds for the stored title and text.
bool WindowConditionHolds(CMarquel_Script& engine, EngineState state) {
    WindowSearch search(engine);
    const bool exists = search.FindTargetWindow();
    const bool active = exists && search.window() == engine.platform.input.ForegroundWindow();
    switch (state) {
        case EngineState::WaitingForWindow:
            return exists;
        case EngineState::WaitingForActiveWindow:
            return active;
        case EngineState::WaitingForWindowNotActive:
            return !active;
        case EngineState::WaitingForWindowClose:
            return !exists;
        default:
            return false;
    }
}

// Holds the run in a wait state until the window condition holds or the timeout (seconds, third argument)
// passes; answers 1, or 0 on timeout.
int WaitFor(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result, EngineState state) {
    WindowSearch(engine).SetSearch(args);
    const std::int64_t timeoutMs =
        args.Count() == 3 ? static_cast<std::int64_t>(args[2].AsInteger()) * 1000 : 0;
    engine.waitTiming.start = engine.platform.clock.TickCount();
    engine.waitTiming.timeoutMs = timeoutMs > 0 ? timeoutMs : -1;
    engine.windowConditionHolds = [&engine](EngineState s) { return WindowConditionHolds(engine, s); };
    engine.waitResult.SetInteger(1);
    engine.state = state;
    if (engine.RunLines(0, false)) return kBuiltinFailed;
    result = engine.waitResult;
    return kBuiltinOk;
}

int WinWait(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return WaitFor(engine, args, result, EngineState::WaitingForWindow);
}
int WinWaitActive(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return WaitFor(engine, args, result, EngineState::WaitingForActiveWindow);
}
int WinWaitNotActive(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return WaitFor(engine, args, result, EngineState::WaitingForWindowNotActive);
}
int WinWaitClose(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return WaitFor(engine, args, result, EngineState::WaitingForWindowClose);
}

int WinActivate(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    if (const WindowId window = FindWindowOf(engine, args)) {
        ForceForeground(engine.platform.input, window);
        WinWaitDelay(engine);
    }
    return kBuiltinOk;
}

int WinSetState(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    if (const WindowId window = FindWindowOf(engine, args)) {
        engine.platform.windows.Show(window, args[2].AsInteger());
        WinWaitDelay(engine);
    }
    return kBuiltinOk;
}

int WinMove(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    const WindowId window = FindWindowOf(engine, args);
    if (!window) return kBuiltinOk;
    Windows& windows = engine.platform.windows;
    const Rect rect = windows.WindowRect(window).value_or(Rect{});
    const int width = args.Count() >= 5 ? args[4].AsInteger() : rect.right - rect.left;
    const int height = args.Count() >= 6 ? args[5].AsInteger() : rect.bottom - rect.top;
    windows.Move(window, args[2].AsInteger(), args[3].AsInteger(), width, height);
    WinWaitDelay(engine);
    return kBuiltinOk;
}

int WinClose(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    if (const WindowId window = FindWindowOf(engine, args)) {
        engine.platform.windows.Post(window, wmsg::kClose, 0, 0);
        WinWaitDelay(engine);
    }
    return kBuiltinOk;
}

int WinKill(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    if (const WindowId window = FindWindowOf(engine, args)) {
        Windows& windows = engine.platform.windows;
        if (!windows.CloseWithin(window, kKillAnswerMs)) windows.EndOwnerProcess(window);
        WinWaitDelay(engine);
    }
    return kBuiltinOk;
}

int WinSetTitle(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    if (const WindowId window = FindWindowOf(engine, args))
        engine.platform.windows.SetTitle(window, args[2].AsText());
    return kBuiltinOk;
}

int WinSetOnTop(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    if (const WindowId window = FindWindowOf(engine, args)) {
        engine.platform.windows.SetTopmost(window, args[2].AsInteger() == 1);
    }
    return kBuiltinOk;
}

int WinGetTitle(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    if (const WindowId window = FindWindowOf(engine, args)) {
        result.SetText(engine.platform.windows.Title(window, kTextChars));
    }
    return kBuiltinOk;
}

int WinGetText(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const WindowId window = FindWindowOf(engine, args);
    if (!window) return kBuiltinOk;
    Windows& windows = engine.platform.windows;
    std::string text;
    for (WindowId child : windows.Descendants(window)) {
        if (text.size() >= kTextChars) break;
        if (IsWindowHung(windows, child)) continue;
        if (!engine.options.winDetectHiddenText && !windows.IsVisible(child)) continue;
        if (windows.SendNumbers(child, wmsg::kGetTextLength, 0, 0) <= 0) continue;
        text += windows.SendForText(child, wmsg::kGetText, kTextChars + 1, kTextChars).value_or("");
        text += '\n';
    }
    if (text.size() > kTextChars) text.resize(kTextChars);
    result.SetText(std::move(text));
    return kBuiltinOk;
}

int WinGetClassList(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const WindowId window = FindWindowOf(engine, args);
    if (!window) return NotFound(engine);
    Windows& windows = engine.platform.windows;
    std::string list;
    for (WindowId child : windows.Descendants(window)) {
        list += windows.ClassName(child, 255) + "\n";
        if (list.size() >= kTextChars) break;
    }
    if (list.size() > kTextChars) list.resize(kTextChars);
    result.SetText(std::move(list));
    return kBuiltinOk;
}

int WinGetPos(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const WindowId window = FindWindowOf(engine, args);
    const std::optional<Rect> rect = window ? engine.platform.windows.WindowRect(window) : std::nullopt;
    if (!rect) return NotFound(engine);
    SetIntegerArray(result, {rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top});
    return kBuiltinOk;
}

int WinGetClientSize(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const WindowId window = FindWindowOf(engine, args);
    const std::optional<Rect> rect = window ? engine.platform.windows.ClientRect(window) : std::nullopt;
    if (!rect) return NotFound(engine);
    SetIntegerArray(result, {rect->right - rect->left, rect->bottom - rect->top});
    return kBuiltinOk;
}

int WinGetHandle(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const WindowId window = FindWindowOf(engine, args);
    result.SetText(window ? FormatHandle(window) : std::string());
    return window ? kBuiltinOk : NotFound(engine);
}

int WinGetState(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const WindowId window = FindWindowOf(engine, args);
    if (!window) {
        result.SetInteger(0);
        return NotFound(engine);
    }
    Windows& windows = engine.platform.windows;
    Input& input = engine.platform.input;
    int bits = 1;
    if (windows.IsVisible(window)) bits |= 2;
    if (windows.IsEnabled(window)) bits |= 4;
    if (input.ForegroundWindow() == window) bits |= 8;
    if (input.IsMinimized(window)) bits |= 16;
    if (windows.IsMaximized(window)) bits |= 32;
    result.SetInteger(bits);
    return kBuiltinOk;
}

int WinGetCaretPos(CMarquel_Script& engine, const ArgumentList&, ScriptValue& result) {
    Windows& windows = engine.platform.windows;
    const WindowId foreground = engine.platform.input.ForegroundWindow();
    ThreadAttachment attach(windows, engine.platform.input, foreground);
    std::optional<Point> caret = windows.CaretPosition();
    if (caret && engine.options.caretCoordMode) caret = windows.ClientToScreen(foreground, *caret);
    if (!caret) return NotFound(engine);
    SetIntegerArray(result, {caret->x, caret->y});
    return kBuiltinOk;
}

int PostToTaskbar(CMarquel_Script& engine, unsigned command) {
    engine.platform.windows.Post(engine.platform.input.TaskbarWindow(), wmsg::kCommand, command, 0);
    WinWaitDelay(engine);
    return kBuiltinOk;
}

int WinMinimizeAll(CMarquel_Script& engine, const ArgumentList&, ScriptValue&) {
    return PostToTaskbar(engine, kMinimizeAllCommand);
}
int WinMinimizeAllUndo(CMarquel_Script& engine, const ArgumentList&, ScriptValue&) {
    return PostToTaskbar(engine, kMinimizeAllUndoCommand);
}

// The command id at the end of a menu path: each item argument is a prefix of an item's text (ampersands
// included); -1 when the menu, an item or a submenu on the way is missing.
int MenuCommandOf(Windows& windows, WindowId window, const ArgumentList& args) {
    MenuId menu = windows.MenuBar(window);
    if (!menu) return -1;
    for (std::size_t a = 2; a < args.Count(); ++a) {
        const std::string item = args[a].AsText();
        const int count = windows.MenuItemCount(menu);
        int position = -1;
        for (int p = 0; p < count && position < 0; ++p) {
            if (windows.MenuItemText(menu, p).compare(0, item.size(), item) == 0) position = p;
        }
        if (position < 0) return -1;
        if (a + 1 == args.Count()) return windows.MenuItemCommand(menu, position);
        menu = windows.SubMenu(menu, position);
        if (!menu) return -1;
    }
    return -1;
}

int WinMenuSelectItem(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const WindowId window = FindWindowOf(engine, args);
    Windows& windows = engine.platform.windows;
    const int command = window ? MenuCommandOf(windows, window, args) : -1;
    if (command == -1) {
        result.SetInteger(0);
        return kBuiltinOk;
    }
    ThreadAttachment attach(windows, engine.platform.input, window);
    windows.Post(window, wmsg::kCommand, static_cast<std::uint32_t>(command), 0);
    return kBuiltinOk;
}

int Tooltip(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    Windows& windows = engine.platform.windows;
    Point at = windows.CursorPosition();
    at.x += 16;
    at.y += 16;
    if (args.Count() >= 2) at.x = args[1].AsInteger();
    if (args.Count() >= 3) at.y = args[2].AsInteger();
    windows.ShowTooltip(args[0].AsText(), at);
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"TOOLTIP", 1, 3, Tooltip},
    {"WINACTIVATE", 1, 2, WinActivate},
    {"WINACTIVE", 1, 2, WinActive},
    {"WINCLOSE", 1, 2, WinClose},
    {"WINEXISTS", 1, 2, WinExists},
    {"WINGETCARETPOS", 0, 0, WinGetCaretPos},
    {"WINGETCLASSLIST", 1, 2, WinGetClassList},
    {"WINGETCLIENTSIZE", 1, 2, WinGetClientSize},
    {"WINGETHANDLE", 1, 2, WinGetHandle},
    {"WINGETPOS", 1, 2, WinGetPos},
    {"WINGETSTATE", 1, 2, WinGetState},
    {"WINGETTEXT", 1, 2, WinGetText},
    {"WINGETTITLE", 1, 2, WinGetTitle},
    {"WINKILL", 1, 2, WinKill},
    {"WINMENUSELECTITEM", 3, 9, WinMenuSelectItem},
    {"WINMINIMIZEALL", 0, 0, WinMinimizeAll},
    {"WINMINIMIZEALLUNDO", 0, 0, WinMinimizeAllUndo},
    {"WINMOVE", 4, 6, WinMove},
    {"WINSETONTOP", 3, 3, WinSetOnTop},
    {"WINSETSTATE", 3, 3, WinSetState},
    {"WINSETTITLE", 3, 3, WinSetTitle},
    {"WINSHOW", 3, 3, WinSetState},
    {"WINWAIT", 1, 3, WinWait},
    {"WINWAITACTIVE", 1, 3, WinWaitActive},
    {"WINWAITCLOSE", 1, 3, WinWaitClose},
    {"WINWAITNOTACTIVE", 1, 3, WinWaitNotActive},
};

}  // namespace

BuiltinFamily WindowBuiltins() {
    return kRows;
}

}  // namespace tavrix
