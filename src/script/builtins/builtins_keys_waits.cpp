// Single keys by name into a window or control, and the three waits: a blocking one that faster speed skips
// when short, a long one on a timer while the engine keeps serving events, and one through the engine's
// sleeping state.
#include <climits>
#include <optional>
#include <string>

#include "keys/key_names.h"
#include "script/builtins/builtins_input.h"
#include "script/builtins/window_search.h"
#include "script/engine.h"

namespace tavrix {

namespace {

// Faster speed drops waits of this length or less.
constexpr int kSkippableWaitMs = 200;

// Where the keys of KEYSEND, KEYDOWN and KEYUP go; none when the window or control is not found. They must
// reach the window the line names, which for a recorded line (three empty window arguments) is the foreground
// window the recorder saw: a named control gets them posted, focused or not; otherwise they go to the system
// input, which types into the focus of the foreground window, with a named window brought there first. A
// target an earlier SEND or CONTROLSEND left behind plays no part.
std::optional<WindowId> KeyTarget(CMarquel_Script& engine, const ArgumentList& args) {
    WindowSearch search(engine);
    const std::string controlId = args[2].AsText();
    if (!search.FindControl(args[0].AsText(), args[1].AsText(), controlId) || !search.control())
        return std::nullopt;
    if (!controlId.empty()) return search.control();
    const WindowId window = search.window();
    if (window != engine.platform.input.ForegroundWindow()) engine.keySender.BringToForeground(window);
    return WindowId{};
}

// The fourth argument as a key name; a text that names no key presses the key the name table answers for it.
std::uint8_t KeyCodeOf(const ArgumentList& args) {
    return static_cast<std::uint8_t>(KeyNameToCode(args[3].AsText()));
}

// KEYSEND's count: 1 when the fifth argument is missing or empty, else the decimal number its text starts
// with (0 when it starts with none).
int KeyCount(const ArgumentList& args) {
    if (args.Count() < 5) return 1;
    const std::string text = args[4].AsText();
    if (text.empty()) return 1;
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > INT_MAX) value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

// KEYSEND(title, text, control, key name [, count]): 0 when the window or control is not found.
int KeySend(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const std::optional<WindowId> target = KeyTarget(engine, args);
    if (!target) {
        result.SetInteger(0);
        return kBuiltinOk;
    }
    const std::uint8_t code = KeyCodeOf(args);
    engine.keySender.UseTarget(*target);
    for (int i = 0, count = KeyCount(args); i < count && !engine.keySender.Stopping(); ++i) {
        engine.keySender.PressKey(code, false);
    }
    return kBuiltinOk;
}

// KEYDOWN and KEYUP(title, text, control, key name [, ignored]): one event, no delay.
template <void (KeySender::*Event)(std::uint8_t, bool)>
int SingleKey(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const std::optional<WindowId> target = KeyTarget(engine, args);
    if (!target) {
        result.SetInteger(0);
        return kBuiltinOk;
    }
    engine.keySender.UseTarget(*target);
    (engine.keySender.*Event)(KeyCodeOf(args), false);
    return kBuiltinOk;
}

// Holds the run, unless the robot runs at faster speed and the wait is short. The queue is served meanwhile,
// so that a recorded wait of many seconds neither freezes the program's window nor outlasts the end hotkey.
void BlockingWait(CMarquel_Script& engine, int ms) {
    if (engine.script.speed != 0 && ms <= kSkippableWaitMs) return;
    engine.PreciseWait(ms);
}

int Wait(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    BlockingWait(engine, args[0].AsInteger());
    return kBuiltinOk;
}

// WAITLONG(ms): returns at once; the run loop idles while the long-wait flag is set, serving hotkeys and
// messages, until the timer clears it. Without a timer (or for a negative time, which a timer would read as
// weeks) it waits as WAIT does.
int WaitLong(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    const int ms = args[0].AsInteger();
    // No line runs while a long wait is pending (hotkey and background functions included), so there is no
    // earlier timer to replace.
    engine.longWaitActive = true;
    Clock& clock = engine.platform.clock;
    std::atomic<bool>& flag = engine.longWaitActive;
    // The callback runs on the timer's thread: it may touch the flag and nothing else.
    const std::uint32_t timer =
        ms < 0 ? 0 : clock.StartOneShotTimer(static_cast<std::uint32_t>(ms), [&flag] { flag = false; });
    if (timer == 0) {
        flag = false;
        BlockingWait(engine, ms);
        return kBuiltinOk;
    }
    engine.cancelLongWait = [&clock, timer] { clock.CancelTimer(timer); };
    return kBuiltinOk;
}

// DELAY(ms): through the engine's sleeping state, so that hotkeys and messages are served meanwhile.
int Delay(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const int ms = args[0].AsInteger();
    if (ms <= 0) {
        engine.platform.clock.Sleep(0);
        return kBuiltinOk;
    }
    return engine.RunWait(EngineState::Sleeping, ms, result) ? kBuiltinFailed : kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"DELAY", 1, 1, Delay},     {"KEYDOWN", 4, 5, SingleKey<&KeySender::KeyDown>},
    {"KEYSEND", 4, 5, KeySend}, {"KEYUP", 4, 5, SingleKey<&KeySender::KeyUp>},
    {"WAIT", 1, 1, Wait},       {"WAITLONG", 1, 1, WaitLong},
};

}  // namespace

BuiltinFamily KeyWaitBuiltins() {
    return kRows;
}

}  // namespace tavrix
