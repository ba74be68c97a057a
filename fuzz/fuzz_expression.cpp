// Any bytes as one expression, evaluated straight after a prepared script has defined a few functions and
// variables of each kind, so the fuzzer spends its time on operators, precedence, subscripts, macros and
// calls rather than on statements. User functions run with a budget of lines. Nothing may crash or leak.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_host.h"
#include "script/builtins/builtin_families.h"
#include "script/engine.h"
#include "script/script_file.h"
#include "script_fuzzing.h"

namespace {

const char* const kPrelude[] = {
    "Func Pair($a, $b)",
    "Return $a & \"|\" & $b",
    "EndFunc",
    "Func Down($n)",
    "If $n <= 0 Then Return 0",
    "Return Down($n - 1) + 1",
    "EndFunc",
    "Func Twice(ByRef $x)",
    "$x = $x * 2",
    "Return $x",
    "EndFunc",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 2048) return 0;
    std::string expression(reinterpret_cast<const char*>(data), size);
    if (expression.find_first_of("\r\n") != std::string::npos) return 0;
    if (!tavrix::fuzz::OnlyHarmlessBuiltins({expression})) return 0;

    tavrix::fuzz::FuzzHost host;
    tavrix::fuzz::AddFuzzWindows(host.desktop.windows);
    tavrix::CMarquel_ScriptFile script(host.platform);
    tavrix::CMarquel_Script engine(host.platform, script, tavrix::ProgramBuiltins());
    int n = 0;
    for (const char* line : kPrelude) script.AddLine(++n, line, -1);
    script.AddLine(++n, expression, -1);
    script.BuildLineIndex();
    if (engine.PrepareScript("fuzzed.txt")) return 0;

    using tavrix::ScriptValue;
    engine.variables.CreateVariable("N", ScriptValue::Number(7), tavrix::VariableMode::Global);
    engine.variables.CreateVariable("T", ScriptValue::Text("text 12"), tavrix::VariableMode::Global);
    ScriptValue grid;
    const std::int32_t sizes[] = {3, 4};
    grid.MakeArray(2, sizes);
    engine.variables.CreateVariable("GRID", grid, tavrix::VariableMode::Global);

    int budget = 20000;
    engine.afterMessagesPumped = [&] {
        if (--budget <= 0) engine.stopFlag = true;
    };
    engine.currentLine = n;
    tavrix::TokenList tokens;
    if (engine.Tokenize(expression, tokens)) return 0;
    std::size_t pos = 0;
    ScriptValue result;
    engine.EvaluateExpression(tokens, pos, result);
    return 0;
}
