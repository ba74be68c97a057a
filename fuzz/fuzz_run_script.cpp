// Any bytes as a script: it is checked, and when the checks pass it runs with a budget of lines on the
// virtual clock, so no input runs for ever. Error boxes are answered as a user would. Nothing may crash,
// overflow the stack (recursion ends at the nesting limit) or leak.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_host.h"
#include "script/builtins/builtin_families.h"
#include "script/engine.h"
#include "script/script_file.h"
#include "script_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    std::vector<std::string> lines = tavrix::fuzz::SplitLines(data, size);
    if (!tavrix::fuzz::OnlyHarmlessBuiltins(lines)) return 0;

    tavrix::fuzz::FuzzHost host;
    tavrix::fuzz::AddFuzzWindows(host.desktop.windows);
    tavrix::CMarquel_ScriptFile script(host.platform);
    tavrix::CMarquel_Script engine(host.platform, script, tavrix::ProgramBuiltins());
    int n = 0;
    for (const std::string& line : lines) script.AddLine(++n, line, -1);
    script.BuildLineIndex();
    if (engine.PrepareScript("fuzzed.txt")) return 0;
    int budget = 20000;
    engine.afterMessagesPumped = [&] {
        if (--budget <= 0) engine.stopFlag = true;
    };
    engine.RunLines(1, true);
    return 0;
}
