// An engine over the test platform with a script given as lines, for running scripts in unit tests.
#pragma once

#include <string>
#include <vector>

#include "script/builtins/builtin_families.h"
#include "script/engine.h"
#include "script/script_file.h"
#include "support/test_platform.h"

namespace tavrix::test {

struct EngineHarness {
    EngineHarness() = default;
    // An engine with other handlers than the program's, such as a family left out.
    explicit EngineHarness(const BuiltinRegistry& builtins) : engine{test.platform, script, builtins} {}

    TestPlatform test;
    CMarquel_ScriptFile script{test.platform};
    CMarquel_Script engine{test.platform, script, ProgramBuiltins()};

    void Load(const std::vector<std::string>& lines) {
        script.ClearScript();
        int n = 0;
        for (const std::string& line : lines) script.AddLine(++n, line, -1);
        script.BuildLineIndex();
    }
    // Loads, prepares and runs once; false when preparation failed.
    bool Run(const std::vector<std::string>& lines) {
        Load(lines);
        if (engine.PrepareScript("robot.txt")) return false;
        engine.RunLines(1, true);
        return true;
    }
    const std::vector<ShownBox>& Boxes() const { return test.desktop.dialogs.Shown(); }
    // The text of the only box shown, or a note that there was none or more.
    std::string OnlyBoxText() const {
        if (Boxes().size() != 1) return "<" + std::to_string(Boxes().size()) + " boxes>";
        return Boxes()[0].text;
    }
    std::string Global(const std::string& name) {
        ScriptValue* value = engine.variables.LookupVariable(name, VariableMode::Global);
        return value ? value->AsText() : "<undeclared>";
    }
};

}  // namespace tavrix::test
