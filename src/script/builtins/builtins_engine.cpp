// Calling a user function by name, reading a variable by name, the error value and BREAK's flag.
#include "script/builtins/builtins_engine.h"
#include "script/engine.h"
#include "script/messages.h"

namespace tavrix {

namespace {

using Args = const ArgumentList&;

// CALL (name): the function runs in a scope of its own; without its parameters bound, a function that reads
// one reports it as undeclared.
int Call(CMarquel_Script& engine, Args args, ScriptValue& result) {
    const UserFunction* function = engine.FindUserFunction(args[0].AsText());
    if (!function) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    engine.waitResult.SetInteger(1);
    bool failed = engine.RunNested(function->funcLine + 1, true, false);
    result = engine.waitResult;
    return failed ? kBuiltinFailed : kBuiltinOk;
}

// EVAL (name without "$"): the running function's locals first, then the globals.
int Eval(CMarquel_Script& engine, Args args, ScriptValue& result) {
    if (const ScriptValue* value = engine.variables.LookupVariable(args[0].AsText())) {
        result = *value;
    } else {
        result.SetText("");
        engine.errorCode = 1;
    }
    return kBuiltinOk;
}

int IsDeclared(CMarquel_Script& engine, Args args, ScriptValue& result) {
    result.SetInteger(engine.variables.VariableExists(args[0].AsText()));
    return kBuiltinOk;
}

int SetError(CMarquel_Script& engine, Args args, ScriptValue&) {
    engine.errorCode = args[0].AsInteger();
    return kBuiltinOk;
}

int Break(CMarquel_Script& engine, Args args, ScriptValue&) {
    engine.breakFlag = args[0].AsInteger();
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"CALL", 1, 1, Call},         {"EVAL", 1, 1, Eval},   {"ISDECLARED", 1, 1, IsDeclared},
    {"SETERROR", 1, 1, SetError}, {"BREAK", 1, 1, Break},
};

}  // namespace

BuiltinFamily EngineBuiltins() {
    return kRows;
}

}  // namespace tavrix
