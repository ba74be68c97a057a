#include "script/builtins/builtin_families.h"

#include "script/builtins/builtins_dialogs.h"
#include "script/builtins/builtins_engine.h"
#include "script/builtins/builtins_input.h"
#include "script/builtins/builtins_screen.h"
#include "script/builtins/builtins_send.h"
#include "script/builtins/builtins_string_math.h"
#include "script/builtins/builtins_system.h"
#include "script/builtins/builtins_window.h"
#include "script/options.h"

namespace tavrix {

std::vector<BuiltinFamily> BuiltinFamilies() {
    return {
        OptionBuiltins(),          StringBuiltins(),  MathBuiltins(),
        TimerEnvBuiltins(),        SendBuiltins(),    WindowBuiltins(),
        ControlBuiltins(),         DialogBuiltins(),  NotificationBuiltins(),
        MediaBuiltins(),           FileBuiltins(),    FileOperationBuiltins(),
        RegistryBuiltins(),        ProcessBuiltins(), DriveBuiltins(),
        ScreenBuiltins(),          EngineBuiltins(),  BackgroundFunctionBuiltins(),
        MainWindowTitleBuiltins(), MouseBuiltins(),   KeyWaitBuiltins(),
    };
}

const BuiltinRegistry& ProgramBuiltins() {
    static const BuiltinRegistry registry(BuiltinFamilies());
    return registry;
}

}  // namespace tavrix
