#include "script/builtins/builtin_families.h"

#include "script/builtins/builtins_send.h"
#include "script/builtins/builtins_window.h"
#include "script/options.h"

namespace tavrix {

std::vector<BuiltinFamily> BuiltinFamilies() {
    return {
        OptionBuiltins(),
        SendBuiltins(),
        WindowBuiltins(),
        ControlBuiltins(),
    };
}

}  // namespace tavrix
