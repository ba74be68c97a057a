#include "script/options.h"

#include "base/ascii_case.h"
#include "script/engine.h"
#include "script/messages.h"

namespace tavrix {

namespace {

// How a value given to OPT is taken.
enum class Accept {
    Flag,          // any value; stored as 0 or 1
    NotNegative,   // stored only when 0 or more
    FromMinusOne,  // stored only when -1 or more
    TextMode,      // 1 or 2; anything else stores 1
    TitleMode,     // 1 to 4; anything else stores 1
    ReadOnly,      // never stored; answers 1
    Ignored,       // accepted for compatibility; answers 1
};

struct OptionRow {
    const char* name;
    Accept accept;
    // The option's storage in the engine; null for the read-only and ignored names.
    int (*read)(CMarquel_Script&);
    void (*write)(CMarquel_Script&, int);
};

#define TAVRIX_FLAG(field) \
    [](CMarquel_Script& e) { return e.field ? 1 : 0; }, [](CMarquel_Script& e, int v) { e.field = v != 0; }
#define TAVRIX_INT(field)                                         \
    [](CMarquel_Script& e) { return static_cast<int>(e.field); }, \
        [](CMarquel_Script& e, int v) { e.field = v; }

const OptionRow kOptions[] = {
    {"CaretCoordMode", Accept::Flag, TAVRIX_FLAG(options.caretCoordMode)},
    {"ColorMode", Accept::Flag, TAVRIX_FLAG(options.colorMode)},
    {"ExpandEnvStrings", Accept::Flag, TAVRIX_FLAG(options.expandEnvStrings)},
    {"MouseClickDelay", Accept::NotNegative, TAVRIX_INT(options.mouseClickDelay)},
    {"MouseClickDownDelay", Accept::NotNegative, TAVRIX_INT(options.mouseClickDownDelay)},
    {"MouseClickDragDelay", Accept::NotNegative, TAVRIX_INT(options.mouseClickDragDelay)},
    {"MouseCoordMode", Accept::Flag, TAVRIX_FLAG(options.mouseCoordMode)},
    {"MustDeclareVars", Accept::Flag, TAVRIX_FLAG(options.mustDeclareVars)},
    {"PixelCoordMode", Accept::Flag, TAVRIX_FLAG(options.pixelCoordMode)},
    {"RunErrorsFatal", Accept::Flag, TAVRIX_FLAG(options.runErrorsFatal)},
    {"SendAttachMode", Accept::Flag, TAVRIX_FLAG(keySender.attachMode)},
    {"SendCapslockMode", Accept::Flag, TAVRIX_FLAG(keySender.capslockMode)},
    {"SendKeyDelay", Accept::FromMinusOne, TAVRIX_INT(keySender.keyDelay)},
    {"SendKeyDownDelay", Accept::FromMinusOne, TAVRIX_INT(keySender.keyDownDelay)},
    {"TrayIconDebug", Accept::Flag, TAVRIX_FLAG(options.trayIconDebug)},
    {"TrayIconHide", Accept::ReadOnly, nullptr, nullptr},
    {"WinDetectHiddenText", Accept::Flag, TAVRIX_FLAG(options.winDetectHiddenText)},
    {"WinSearchChildren", Accept::Flag, TAVRIX_FLAG(options.winSearchChildren)},
    {"WinTextMatchMode", Accept::TextMode, TAVRIX_INT(options.winTextMatchMode)},
    {"WinTitleMatchMode", Accept::TitleMode, TAVRIX_INT(options.winTitleMatchMode)},
    {"WinWaitDelay", Accept::NotNegative, TAVRIX_INT(options.winWaitDelay)},
    {"GUICoordMode", Accept::Ignored, nullptr, nullptr},
    {"GUINotifyMode", Accept::Ignored, nullptr, nullptr},
    {"GUIResizeMode", Accept::Ignored, nullptr, nullptr},
    {"GuiTaskbarEntry", Accept::Ignored, nullptr, nullptr},
};

#undef TAVRIX_FLAG
#undef TAVRIX_INT

// The value to store, or nullopt when the option keeps its value.
std::optional<int> Accepted(Accept accept, int value) {
    switch (accept) {
        case Accept::Flag:
            return value != 0 ? 1 : 0;
        case Accept::NotNegative:
            return value >= 0 ? std::optional<int>(value) : std::nullopt;
        case Accept::FromMinusOne:
            return value >= -1 ? std::optional<int>(value) : std::nullopt;
        case Accept::TextMode:
            return value == 1 || value == 2 ? value : 1;
        case Accept::TitleMode:
            return value >= 1 && value <= 4 ? value : 1;
        default:
            return std::nullopt;
    }
}

// OPT(name, value): answers the option's value before the call.
int SetOption(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const std::string name = args[0].AsText();
    for (const OptionRow& row : kOptions) {
        if (!EqualsIgnoringAsciiCase(name, row.name)) continue;
        if (!row.read) return kBuiltinOk;
        result.SetInteger(row.read(engine));
        if (std::optional<int> stored = Accepted(row.accept, args[1].AsInteger())) row.write(engine, *stored);
        return kBuiltinOk;
    }
    engine.ReportError(msg::kBadOption);
    return kBuiltinFailed;
}

const BuiltinRow kRows[] = {
    {"RIDODESETOPTION", 2, 2, SetOption},
    {"OPT", 2, 2, SetOption},
};

}  // namespace

BuiltinFamily OptionBuiltins() {
    return kRows;
}

}  // namespace tavrix
