// What the script fuzz targets share: fuzzed scripts run over the real file system of the fuzzing machine, so
// a script may only call built-ins that touch nothing outside the engine and the simulated desktop. Any other
// built-in skips the input.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/sim/sim_windows.h"
#include "script/builtin_table.h"
#include "script/builtins/builtins_dialogs.h"
#include "script/builtins/builtins_engine.h"
#include "script/builtins/builtins_input.h"
#include "script/builtins/builtins_screen.h"
#include "script/builtins/builtins_send.h"
#include "script/builtins/builtins_string_math.h"
#include "script/builtins/builtins_window.h"
#include "script/lexer.h"
#include "script/options.h"
#include "script/tokens.h"

namespace tavrix::fuzz {

// The families whose effects stay inside the engine or the simulated desktop of the test platform. The file,
// process, drive and registry families reach the real system and are left out, as is the one desktop built-in
// that writes a file.
inline bool IsHarmlessBuiltin(const char* name) {
    static const std::vector<std::string> harmless = [] {
        std::vector<std::string> names;
        const BuiltinFamily families[] = {
            OptionBuiltins(),          StringBuiltins(), MathBuiltins(),
            TimerEnvBuiltins(),        SendBuiltins(),   WindowBuiltins(),
            ControlBuiltins(),         DialogBuiltins(), NotificationBuiltins(),
            MediaBuiltins(),           EngineBuiltins(), BackgroundFunctionBuiltins(),
            MainWindowTitleBuiltins(), ScreenBuiltins(), MouseBuiltins(),
            KeyWaitBuiltins()};
        for (BuiltinFamily family : families) {
            for (const BuiltinRow& row : family) {
                if (std::strcmp(row.name, "URLDOWNLOADTOFILE") != 0) names.emplace_back(row.name);
            }
        }
        return names;
    }();
    for (const std::string& harmlessName : harmless) {
        if (harmlessName == name) return true;
    }
    return false;
}

// A desktop for fuzzed scripts to act on: an editor window with an edit box, a button and a list.
inline void AddFuzzWindows(SimWindows& windows) {
    WindowId editor =
        windows.Add({.title = "Untitled - Editor", .className = "EditorFrame", .rect = {100, 50, 500, 350}});
    windows.Add({.title = "first line",
                 .className = "Edit",
                 .rect = {110, 80, 490, 300},
                 .parent = editor,
                 .controlId = 15});
    windows.Add({.title = "&Save",
                 .className = "Button",
                 .rect = {110, 310, 190, 340},
                 .parent = editor,
                 .controlId = 1});
    windows.Add({.title = "",
                 .className = "ListBox",
                 .rect = {200, 310, 490, 340},
                 .parent = editor,
                 .controlId = 3});
}

// True when every line tokenizes to harmless built-ins only (a line that does not tokenize is harmless too:
// it stops the run with its message).
inline bool OnlyHarmlessBuiltins(const std::vector<std::string>& lines) {
    LexSettings settings;
    for (const std::string& line : lines) {
        TokenList tokens;
        if (TokenizeLine(line, tokens, settings)) continue;
        for (std::size_t i = 0; i < tokens.Count(); ++i) {
            const ScriptToken& token = tokens[i];
            if (token.Is(TokenKind::Builtin) && !IsHarmlessBuiltin(kBuiltinTable[token.index()].name))
                return false;
        }
    }
    return true;
}

inline std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace tavrix::fuzz
