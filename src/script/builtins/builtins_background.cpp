// Functions the engine runs between lines: script hotkeys (HOTKEYSET) and the periodic adlib function.
#include <limits>

#include "script/builtins/builtins_engine.h"
#include "script/builtins/hotkey_string.h"
#include "script/engine.h"
#include "script/messages.h"

namespace tavrix {

namespace {

using Args = const ArgumentList&;

constexpr std::uint32_t kDefaultAdlibIntervalMs = 250;

// A function named by a built-in must exist; a missing one is a script error.
bool FunctionExists(CMarquel_Script& engine, const std::string& name) {
    if (engine.FindUserFunction(name)) return true;
    engine.ReportError(msg::kUnknownFunction);
    return false;
}

unsigned ModifierBits(const HotkeyKeys& keys) {
    return (keys.alt ? hotkey_mod::kAlt : 0) | (keys.ctrl ? hotkey_mod::kCtrl : 0) |
           (keys.shift ? hotkey_mod::kShift : 0) | (keys.win ? hotkey_mod::kWin : 0);
}

std::optional<int> SlotWithCode(const CMarquel_Script& engine, int keyCode) {
    for (int id = 0; id < kScriptHotkeySlots; ++id) {
        const ScriptHotkey& slot = engine.scriptHotkeys[static_cast<std::size_t>(id)];
        if (slot.used && slot.keyCode == keyCode) return id;
    }
    return std::nullopt;
}

std::optional<int> FreeSlot(const CMarquel_Script& engine) {
    for (int id = 0; id < kScriptHotkeySlots; ++id) {
        if (!engine.scriptHotkeys[static_cast<std::size_t>(id)].used) return id;
    }
    return std::nullopt;
}

// HOTKEYSET (hotkey [, function]): sets, replaces or (without a function) removes a script hotkey. A slot's
// index is its hotkey identifier; a press queues it for the engine, which runs the function between lines.
int HotkeySet(CMarquel_Script& engine, Args args, ScriptValue& result) {
    const bool setting = args.Count() == 2;
    const std::string function = args[1].AsText();
    if (setting && !FunctionExists(engine, function)) return kBuiltinFailed;
    result.SetInteger(0);
    std::optional<HotkeyKeys> keys = ParseHotkeyString(engine.platform.input, args[0].AsText());
    if (!keys) return kBuiltinOk;
    const unsigned modifiers = ModifierBits(*keys);
    const int keyCode = keys->vk * 65536 + static_cast<int>(modifiers);
    if (std::optional<int> id = SlotWithCode(engine, keyCode)) {
        ScriptHotkey& slot = engine.scriptHotkeys[static_cast<std::size_t>(*id)];
        if (setting) {
            slot.function = function;
        } else {
            engine.platform.hotkeys.Unregister(*id);
            slot = ScriptHotkey{};
        }
        result.SetInteger(1);
        return kBuiltinOk;
    }
    std::optional<int> id = setting ? FreeSlot(engine) : std::nullopt;
    if (!id) return kBuiltinOk;
    CMarquel_Script* owner = &engine;
    const int pressed = *id;
    if (!engine.platform.hotkeys.Register(pressed, modifiers, keys->vk,
                                          [owner, pressed] { owner->hotkeyQueue.Push(pressed); })) {
        return kBuiltinOk;
    }
    engine.scriptHotkeys[static_cast<std::size_t>(pressed)] = {true, keyCode, function};
    result.SetInteger(1);
    return kBuiltinOk;
}

// ADLIBENABLE (function [, interval ms]): the interval counts from now; 250 ms unless a positive one is
// given.
int AdlibEnable(CMarquel_Script& engine, Args args, ScriptValue&) {
    const std::string function = args[0].AsText();
    if (!FunctionExists(engine, function)) return kBuiltinFailed;
    const std::int32_t interval = args.Count() == 2 ? args[1].AsInteger() : 0;
    engine.adlib.function = function;
    engine.adlib.lastStart = engine.platform.clock.TickCount();
    engine.adlib.intervalMs = interval > 0 ? static_cast<std::uint32_t>(interval) : kDefaultAdlibIntervalMs;
    engine.adlib.enabled = true;
    return kBuiltinOk;
}

int AdlibDisable(CMarquel_Script& engine, Args, ScriptValue&) {
    engine.adlib.enabled = false;
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"HOTKEYSET", 1, 2, HotkeySet},
    {"ADLIBENABLE", 1, 2, AdlibEnable},
    {"ADLIBDISABLE", 0, 0, AdlibDisable},
};

}  // namespace

BuiltinFamily BackgroundFunctionBuiltins() {
    return kRows;
}

}  // namespace tavrix
