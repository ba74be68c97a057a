#include "base/ascii_case.h"
#include "script/builtins/builtins_window.h"
#include "script/builtins/control_command.h"
#include "script/builtins/window_results.h"
#include "script/builtins/window_search.h"

namespace tavrix {

namespace {

constexpr std::size_t kTextChars = 32767;

// The window and control named by the first three arguments; the control is none when either is missing.
struct Found {
    WindowId window;
    WindowId control;
};

Found FindControlOf(CMarquel_Script& engine, const ArgumentList& args) {
    WindowSearch search(engine);
    if (!search.FindControl(args[0].AsText(), args[1].AsText(), args[2].AsText())) return {};
    return {search.window(), search.control()};
}

int Failed(ScriptValue& result) {
    result.SetInteger(0);
    return kBuiltinOk;
}

std::int64_t PackPoint(int x, int y) {
    return static_cast<std::int64_t>((static_cast<std::uint32_t>(y) << 16) |
                                     (static_cast<std::uint32_t>(x) & 0xFFFF));
}

int ControlFocus(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Found found = FindControlOf(engine, args);
    if (!found.control) return Failed(result);
    ThreadAttachment attach(engine.platform.windows, engine.platform.input, found.window);
    if (!engine.platform.windows.SetFocus(found.control)) return Failed(result);
    return kBuiltinOk;
}

int ControlGetFocus(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    WindowSearch search(engine);
    search.SetSearch(args);
    if (!search.FindTargetWindow()) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    Windows& windows = engine.platform.windows;
    WindowId focus;
    {
        ThreadAttachment attach(windows, engine.platform.input, search.window());
        focus = windows.FocusWindow();
    }
    if (focus) {
        const std::string className = windows.ClassName(focus, 255);
        int count = 0;
        for (WindowId child : windows.Descendants(search.window())) {
            if (windows.ClassName(child, 255) == className) ++count;
            if (child == focus) {
                result.SetText(className + std::to_string(count));
                return kBuiltinOk;
            }
        }
    }
    engine.errorCode = 1;
    return kBuiltinOk;
}

int ControlClick(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Found found = FindControlOf(engine, args);
    if (!found.control) return Failed(result);
    Windows& windows = engine.platform.windows;
    ThreadAttachment attach(windows, engine.platform.input, found.window);
    windows.SetActiveWindow(found.window);
    const Rect rect = windows.WindowRect(found.control).value_or(Rect{});
    const int clicks = args.Count() >= 5 ? args[4].AsInteger() : 1;
    const std::string button = args.Count() >= 4 ? args[3].AsText() : std::string();
    unsigned down = wmsg::kLButtonDown, up = wmsg::kLButtonUp;
    std::uint64_t flag = wmsg::kMkLButton;
    if (EqualsIgnoringAsciiCase(button, "RIGHT")) {
        down = wmsg::kRButtonDown, up = wmsg::kRButtonUp, flag = wmsg::kMkRButton;
    } else if (EqualsIgnoringAsciiCase(button, "MIDDLE")) {
        down = wmsg::kMButtonDown, up = wmsg::kMButtonUp, flag = wmsg::kMkMButton;
    }
    const std::int64_t point = PackPoint((rect.right - rect.left) / 2, (rect.bottom - rect.top) / 2);
    for (int i = 0; i < clicks; ++i) {
        windows.Post(found.control, down, flag, point);
        windows.Post(found.control, up, 0, point);
        if (engine.PreciseWait(engine.options.mouseClickDelay)) break;
    }
    return kBuiltinOk;
}

int ControlSetText(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Found found = FindControlOf(engine, args);
    if (!found.control ||
        engine.platform.windows.SendWithText(found.control, wmsg::kSetText, 0, args[3].AsText()) != 1) {
        return Failed(result);
    }
    return kBuiltinOk;
}

int ControlGetText(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Found found = FindControlOf(engine, args);
    std::string text;
    if (found.control) {
        text = engine.platform.windows.SendForText(found.control, wmsg::kGetText, kTextChars + 1, kTextChars)
                   .value_or("");
    }
    if (text.empty()) engine.errorCode = 1;
    result.SetText(std::move(text));
    return kBuiltinOk;
}

int ControlGetPos(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Found found = FindControlOf(engine, args);
    Windows& windows = engine.platform.windows;
    const std::optional<Rect> rect = found.control ? windows.WindowRect(found.control) : std::nullopt;
    const std::optional<Point> at =
        rect ? windows.ScreenToClient(found.window, {rect->left, rect->top}) : std::nullopt;
    if (!at) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    SetIntegerArray(result, {at->x, at->y, rect->right - rect->left, rect->bottom - rect->top});
    return kBuiltinOk;
}

int ControlMove(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Found found = FindControlOf(engine, args);
    Windows& windows = engine.platform.windows;
    const std::optional<Rect> rect = found.control ? windows.WindowRect(found.control) : std::nullopt;
    if (!rect) return Failed(result);
    const int width = args.Count() >= 6 ? args[5].AsInteger() : rect->right - rect->left;
    const int height = args.Count() >= 7 ? args[6].AsInteger() : rect->bottom - rect->top;
    windows.Move(found.control, args[3].AsInteger(), args[4].AsInteger(), width, height);
    return kBuiltinOk;
}

int SetEnabled(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result, bool enable) {
    const Found found = FindControlOf(engine, args);
    if (!found.control) return Failed(result);
    engine.platform.windows.Enable(found.control, enable);
    return kBuiltinOk;
}
int ControlEnable(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return SetEnabled(engine, args, result, true);
}
int ControlDisable(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return SetEnabled(engine, args, result, false);
}

int ShowControl(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result, int command) {
    const Found found = FindControlOf(engine, args);
    if (!found.control) return Failed(result);
    engine.platform.windows.Show(found.control, command);
    return kBuiltinOk;
}
int ControlShow(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return ShowControl(engine, args, result, show::kNoActivate);
}
int ControlHide(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return ShowControl(engine, args, result, show::kHide);
}

int ControlSend(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Found found = FindControlOf(engine, args);
    if (!found.control) return Failed(result);
    const std::string keys = args[3].AsText();
    if (args.Count() >= 5 && args[4].AsInteger() != 0) {
        engine.keySender.SendKeysRaw(keys, found.control);
    } else {
        engine.keySender.SendKeys(keys, found.control);
    }
    return kBuiltinOk;
}

int ControlCommandBuiltin(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Found found = FindControlOf(engine, args);
    if (!found.control) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    ThreadAttachment attach(engine.platform.windows, engine.platform.input, found.window);
    const ControlTarget target{found.window, found.control, args[2].AsText()};
    RunControlCommand(engine, target, args[3].AsText(), args[4], result);
    return kBuiltinOk;
}

int StatusBarGetText(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    result.SetText("");
    WindowSearch search(engine);
    const std::string text = args.Count() >= 2 ? args[1].AsText() : std::string();
    Windows& windows = engine.platform.windows;
    if (!search.FindControl(args[0].AsText(), text, "msctls_statusbar321")) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    const int part = args.Count() == 3 ? args[2].AsInteger() : 1;
    const std::int64_t count = windows.SendNumbers(search.control(), wmsg::kSbGetParts, 0, 0);
    std::optional<std::string> partText;
    if (part >= 1 && part <= count) partText = windows.StatusBarText(search.control(), part - 1);
    if (!partText) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    result.SetText(std::move(*partText));
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"CONTROLCLICK", 3, 5, ControlClick},     {"CONTROLCOMMAND", 5, 5, ControlCommandBuiltin},
    {"CONTROLDISABLE", 3, 3, ControlDisable}, {"CONTROLENABLE", 3, 3, ControlEnable},
    {"CONTROLFOCUS", 3, 3, ControlFocus},     {"CONTROLGETFOCUS", 1, 2, ControlGetFocus},
    {"CONTROLGETPOS", 3, 3, ControlGetPos},   {"CONTROLGETTEXT", 3, 3, ControlGetText},
    {"CONTROLHIDE", 3, 3, ControlHide},       {"CONTROLMOVE", 5, 7, ControlMove},
    {"CONTROLSEND", 4, 5, ControlSend},       {"CONTROLSETTEXT", 4, 4, ControlSetText},
    {"CONTROLSHOW", 3, 3, ControlShow},       {"STATUSBARGETTEXT", 1, 3, StatusBarGetText},
};

}  // namespace

BuiltinFamily ControlBuiltins() {
    return kRows;
}

}  // namespace tavrix
