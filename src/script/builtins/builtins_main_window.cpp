// The title of the program's main window as scripts read and set it; a stand-in until the window exists.
#include "script/builtins/builtins_engine.h"
#include "script/engine.h"

namespace tavrix {

namespace {

using Args = const ArgumentList&;

constexpr std::size_t kMaxTitle = 32767;

int SetMainWindowTitle(CMarquel_Script& engine, Args args, ScriptValue&) {
    engine.standInWindowTitle = args[0].AsText();
    if (engine.mainWindow) engine.platform.windows.SetTitle(engine.mainWindow, engine.standInWindowTitle);
    return kBuiltinOk;
}

int GetMainWindowTitle(CMarquel_Script& engine, Args, ScriptValue& result) {
    std::string title = engine.mainWindow ? engine.platform.windows.Title(engine.mainWindow, kMaxTitle)
                                          : engine.standInWindowTitle;
    if (title.size() > kMaxTitle) title.resize(kMaxTitle);
    result.SetText(std::move(title));
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"RIDODEWINSETTITLE", 1, 1, SetMainWindowTitle},
    {"RIDODEWINGETTITLE", 0, 0, GetMainWindowTitle},
};

}  // namespace

BuiltinFamily MainWindowTitleBuiltins() {
    return kRows;
}

}  // namespace tavrix
