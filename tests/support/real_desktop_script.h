// Script lines run in an engine over the real desktop of the build (the Windows backends, under Wine), for
// tests against real windows. Message boxes go to simulated dialogs, so that none waits for an answer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/platform_host.h"
#include "platform/sim/sim_dialogs.h"
#include "script/builtins/builtin_families.h"
#include "script/engine.h"
#include "script/script_file.h"

namespace tavrix::test {

class RealDesktopScript {
  public:
    // Runs the setup lines, `$r = expr` and the lines after it, then answers $r and sets `error` from @ERROR
    // as it was right after the assignment.
    std::string Eval(const std::string& expr, const std::vector<std::string>& setup = {},
                     const std::vector<std::string>& after = {}) {
        script.ClearScript();
        int n = 0;
        for (const std::string& line : setup) script.AddLine(++n, line, -1);
        script.AddLine(++n, "$r = " + expr, -1);
        script.AddLine(++n, "$e = @ERROR", -1);
        for (const std::string& line : after) script.AddLine(++n, line, -1);
        script.BuildLineIndex();
        EXPECT_FALSE(engine.PrepareScript("robot.txt"));
        engine.RunLines(1, true);
        EXPECT_TRUE(dialogs.Shown().empty());
        const ScriptValue* e = engine.variables.LookupVariable("e", VariableMode::Global);
        error = e ? e->AsText() : "";
        const ScriptValue* r = engine.variables.LookupVariable("r", VariableMode::Global);
        return r ? r->AsText() : "<none>";
    }

    SimDialogs dialogs;
    PlatformHost host{&dialogs};
    CMarquel_ScriptFile script{host.platform()};
    CMarquel_Script engine{host.platform(), script, ProgramBuiltins()};
    std::string error;
};

}  // namespace tavrix::test
