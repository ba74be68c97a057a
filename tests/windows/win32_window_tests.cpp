// The window and control built-ins against real windows under Wine: our own test program runs in a process of
// its own, and each case waits for what it checks with a generous time-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/platform_host.h"
#include "platform/sim/sim_dialogs.h"
#include "script/engine.h"
#include "script/script_file.h"
#include "support/child_process.h"

namespace tavrix {
namespace {

class RealWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(app.running());
        ASSERT_EQ(Eval("WINWAIT('Tavrix Control Test', '', 30)"), "1");
    }
    // Runs the lines, then answers $r.
    std::string Eval(const std::string& expr, const std::vector<std::string>& setup = {}) {
        script.ClearScript();
        int n = 0;
        for (const std::string& line : setup) script.AddLine(++n, line, -1);
        script.AddLine(++n, "$r = " + expr, -1);
        script.AddLine(++n, "$e = @ERROR", -1);
        script.BuildLineIndex();
        EXPECT_FALSE(engine.PrepareScript("robot.txt"));
        engine.RunLines(1, true);
        EXPECT_TRUE(dialogs.Shown().empty());
        const ScriptValue* e = engine.variables.LookupVariable("e", VariableMode::Global);
        error = e ? e->AsText() : "";
        const ScriptValue* r = engine.variables.LookupVariable("r", VariableMode::Global);
        return r ? r->AsText() : "<none>";
    }

    test::ChildProcess app{test::SiblingProgram("win32_control_app"), {}};
    SimDialogs dialogs;
    PlatformHost host{&dialogs};
    CMarquel_ScriptFile script{host.platform()};
    CMarquel_Script engine{host.platform(), script};
    std::string error;
    const std::string w = "'Tavrix Control Test', '', ";
};

TEST_F(RealWindows, FindsTheWindowAndReadsItsControls) {
    EXPECT_EQ(Eval("WINEXISTS('Tavrix Control')"), "1");
    EXPECT_EQ(Eval("WINEXISTS('Control Test')"), "0");
    EXPECT_EQ(Eval("WINEXISTS('', 'second line')"), "1");
    EXPECT_EQ(Eval("CONTROLGETTEXT(" + w + "'Edit1')"), "first line\r\nsecond line");
    EXPECT_EQ(Eval("CONTROLGETTEXT(" + w + "'Remember me')"), "Remember me");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'Edit1', 'GetLine', 2)"), "second line");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'Edit1', 'GetLineCount', 0)"), "2");
    EXPECT_EQ(Eval("STATUSBARGETTEXT('Tavrix Control Test', '', 2)"), "Line 4");
    EXPECT_EQ(Eval("STATUSBARGETTEXT('Tavrix Control Test', '', 3)"), "");
    EXPECT_EQ(error, "1");
}

TEST_F(RealWindows, DrivesListsCombosAndTheEdit) {
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'ListBox1', 'FindString', 'CHERRY')"), "2");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'ListBox1', 'GetCurrentSelection', 0)",
                   {"CONTROLCOMMAND('Tavrix Control Test', '', 'ListBox1', 'SelectString', 'ban')"}),
              "banana");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'ComboBox1', 'GetCurrentSelection', 0)",
                   {"CONTROLCOMMAND('Tavrix Control Test', '', 'ComboBox1', 'SetCurrentSelection', 1)"}),
              "green");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'ListBox1', 'FindString', 'date')",
                   {"CONTROLCOMMAND('Tavrix Control Test', '', 'ListBox1', 'AddString', 'date')"}),
              "3");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'SysTabControl321', 'CurrentTab', 0)"), "1");
    EXPECT_EQ(Eval("CONTROLGETTEXT(" + w + "'Edit1')",
                   {"CONTROLSETTEXT('Tavrix Control Test', '', 'Edit1', 'new')"}),
              "new");
}

}  // namespace
}  // namespace tavrix
