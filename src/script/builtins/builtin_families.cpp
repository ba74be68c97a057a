#include "script/builtins/builtin_families.h"

#include "script/options.h"

namespace tavrix {

std::vector<BuiltinFamily> BuiltinFamilies() {
    return {
        OptionBuiltins(),
    };
}

}  // namespace tavrix
