#include "script/builtins/builtins_send.h"

#include "script/engine.h"

namespace tavrix {

namespace {

// SEND(keys [, raw]): the keys as send-keys text, or each character as itself when a second argument is given
// and its integer is nonzero. Always answers 1 and sets no error.
int Send(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    const std::string keys = args[0].AsText();
    if (args.Count() == 2 && args[1].AsInteger() != 0) {
        engine.keySender.SendKeysRaw(keys, WindowId{});
    } else {
        engine.keySender.SendKeys(keys, WindowId{});
    }
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"SEND", 1, 2, Send},
};

}  // namespace

BuiltinFamily SendBuiltins() {
    return kRows;
}

}  // namespace tavrix
