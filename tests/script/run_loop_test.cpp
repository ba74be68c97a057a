#include <gtest/gtest.h>

#include "engine_harness.h"

namespace tavrix {
namespace {

TEST(RunLoopTest, StopRequestEndsTheRunBeforeTheNextLine) {
    test::EngineHarness h;
    int pumps = 0;
    // A window procedure setting the stop flag while the fifth line is about to be fetched.
    h.engine.afterMessagesPumped = [&] {
        if (++pumps == 5) h.engine.stopFlag = true;
    };
    ASSERT_TRUE(h.Run({"$n = 0", "While 1", "$n = $n + 1", "Wend"}));
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_EQ(h.Global("n"), "1");
    EXPECT_EQ(h.engine.state, EngineState::Stopping);
}

// A function's run gives its caller back the window search, the process wait and the wait timing as they
// were, whatever the function left in them: texts set where there were none, cleared where there were some.
TEST(RunLoopTest, FunctionCallGivesBackTheCallersSearchAndWaits) {
    struct State {
        std::string title, text, process;
        std::uint64_t window;
    };
    const std::vector<std::pair<State, State>> cases{{{"", "", "", 0}, {"inner", "x", "b.exe", 2}},
                                                     {{"outer", "y", "a.exe", 1}, {"", "", "", 0}},
                                                     {{"outer", "", "a.exe", 1}, {"inner", "z", "b.exe", 2}},
                                                     {{"", "", "", 1}, {"", "", "", 3}}};
    for (const auto& [outer, inner] : cases) {
        test::EngineHarness h;
        h.Load({"$inside = 0", "F()", "$after = 1", "Func F()", "$inside = 1", "EndFunc"});
        ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
        h.engine.windowSearch = {outer.title, outer.text, WindowId{outer.window}};
        h.engine.processWait = {outer.process, 5, 6};
        h.engine.waitTiming = {7, 8, 9};
        h.engine.afterMessagesPumped = [&, &inner = inner] {
            if (h.engine.nestingDepth != 1) return;
            h.engine.windowSearch = {inner.title, inner.text, WindowId{inner.window}};
            h.engine.processWait = {inner.process, 50, 60};
            h.engine.waitTiming = {70, 80, 90};
        };
        h.engine.RunLines(1, true);
        EXPECT_EQ(h.Global("inside"), "1");
        EXPECT_EQ(h.Global("after"), "1");
        const std::string context = "outer title " + outer.title + ", inner title " + inner.title;
        EXPECT_EQ(h.engine.windowSearch.title, outer.title) << context;
        EXPECT_EQ(h.engine.windowSearch.text, outer.text) << context;
        EXPECT_EQ(h.engine.windowSearch.lastFound, WindowId{outer.window}) << context;
        EXPECT_EQ(h.engine.processWait.name, outer.process) << context;
        EXPECT_EQ(h.engine.processWait.start, 5u) << context;
        EXPECT_EQ(h.engine.processWait.timeoutMs, 6) << context;
        EXPECT_EQ(h.engine.waitTiming.start, 7u) << context;
        EXPECT_EQ(h.engine.waitTiming.timeoutMs, 8) << context;
        EXPECT_EQ(h.engine.waitTiming.startCounter, 9) << context;
    }
}

TEST(RunLoopTest, QuitMessageEndsEveryRun) {
    test::EngineHarness h;
    h.Load({"$n = 1", "$n = 2"});
    ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
    h.test.desktop.messages.PostQuit();
    h.engine.RunLines(1, true);
    EXPECT_TRUE(h.engine.quitFlag);
    EXPECT_EQ(h.Global("n"), "<undeclared>");
    h.engine.RunLines(1, true);
    EXPECT_EQ(h.Global("n"), "<undeclared>");
}

TEST(RunLoopTest, SleepingStateHoldsANestedRunForItsDuration) {
    test::EngineHarness h;
    h.Load({"$n = 1"});
    ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
    h.engine.state = EngineState::Running;
    std::int64_t before = h.test.desktop.clock.NowMicroseconds();
    int pumpsBefore = h.test.desktop.messages.PumpCount();
    ScriptValue result;
    EXPECT_FALSE(h.engine.RunWait(EngineState::Sleeping, 1000, result));
    std::int64_t waited = h.test.desktop.clock.NowMicroseconds() - before;
    EXPECT_GE(waited, 1000 * 1000);
    EXPECT_LT(waited, 1100 * 1000);
    EXPECT_EQ(result.AsText(), "1");
    // The queue was served all the while, and no line ran.
    EXPECT_GE(h.test.desktop.messages.PumpCount() - pumpsBefore, 100);
    EXPECT_EQ(h.engine.state, EngineState::Running);
    EXPECT_EQ(h.Global("n"), "<undeclared>");
    EXPECT_EQ(h.engine.nestingDepth, 0);
}

// The last poll of a sleep stops at its end, whatever the length, instead of running on to the next poll.
TEST(RunLoopTest, SleepingStateEndsNoEarlierAndWithinAYieldOfItsDuration) {
    test::EngineHarness h;
    h.Load({});
    ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
    for (int ms : {1, 3, 10, 15, 1005}) {
        std::int64_t before = h.test.desktop.clock.NowMicroseconds();
        ScriptValue result;
        EXPECT_FALSE(h.engine.RunWait(EngineState::Sleeping, ms, result));
        std::int64_t waited = h.test.desktop.clock.NowMicroseconds() - before;
        EXPECT_GE(waited, ms * 1000) << ms;
        EXPECT_LE(waited, ms * 1000 + 10) << ms;
    }
}

TEST(RunLoopTest, StopRequestEndsAWait) {
    test::EngineHarness h;
    h.Load({});
    ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
    int pumps = 0;
    h.engine.afterMessagesPumped = [&] {
        if (++pumps == 5) h.engine.stopFlag = true;
    };
    ScriptValue result;
    std::int64_t before = h.test.desktop.clock.NowMicroseconds();
    h.engine.RunWait(EngineState::Sleeping, 60000, result);
    EXPECT_LT(h.test.desktop.clock.NowMicroseconds() - before, 1000 * 1000);
    EXPECT_EQ(h.engine.state, EngineState::Stopping);
}

TEST(RunLoopTest, WindowWaitEndsOnTimeoutWithResultZeroOrWhenTheConditionHolds) {
    test::EngineHarness h;
    h.Load({});
    ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
    ScriptValue result;
    h.engine.RunWait(EngineState::WaitingForWindow, 200, result);
    EXPECT_EQ(result.AsText(), "0");

    int polls = 0;
    h.engine.windowConditionHolds = [&](EngineState state) {
        EXPECT_EQ(state, EngineState::WaitingForActiveWindow);
        return ++polls == 3;
    };
    h.engine.RunWait(EngineState::WaitingForActiveWindow, -1, result);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(result.AsText(), "1");
}

// A hotkey function run while a wait lasts may return a value, or call a function that does: the wait still
// answers its own result.
TEST(RunLoopTest, BackgroundFunctionLeavesTheWaitItInterruptsItsResult) {
    test::EngineHarness h;
    h.Load({"Func Key()", "$r = G()", "Return 5", "EndFunc", "Func G()", "Return 7", "EndFunc"});
    ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
    h.engine.variables.CreateVariable("r", ScriptValue::Integer(0), VariableMode::Global);
    h.engine.scriptHotkeys[3] = {true, 0x70 * 65536, "Key"};
    int pumps = 0;
    h.engine.afterMessagesPumped = [&] {
        if (++pumps == 1) h.engine.hotkeyQueue.Push(3);
    };
    int polls = 0;
    h.engine.windowConditionHolds = [&](EngineState) { return ++polls == 3; };
    ScriptValue result;
    EXPECT_FALSE(h.engine.RunWait(EngineState::WaitingForActiveWindow, -1, result));
    EXPECT_EQ(h.Global("r"), "7");
    EXPECT_EQ(result.AsText(), "1");
}

TEST(RunLoopTest, AdlibAndHotkeyFunctionsRunBetweenLines) {
    test::EngineHarness h;
    h.Load({"$ticks = 0", "$keys = 0", "For $i = 1 To 50", "$x = $i", "Next", "Func Tick()",
            "$ticks = $ticks + 1", "EndFunc", "Func Key()", "$keys = $keys + 1", "EndFunc"});
    ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
    h.engine.adlib.enabled = true;
    h.engine.adlib.function = "tick";
    h.engine.adlib.intervalMs = 0;
    h.engine.scriptHotkeys[3] = {true, 0x70 * 65536, "Key"};
    int pumps = 0;
    h.engine.afterMessagesPumped = [&] {
        if (++pumps != 10) return;
        h.engine.hotkeyQueue.Push(3);
        h.engine.hotkeyQueue.Push(9);  // no slot: nothing runs
    };
    h.engine.RunLines(1, true);
    EXPECT_EQ(h.Global("keys"), "1");
    EXPECT_GT(std::stoi(h.Global("ticks")), 50);
    EXPECT_EQ(h.Global("i"), "51");
}

TEST(ReportErrorTest, NamesARegisteredScriptFile) {
    test::EngineHarness h;
    int file = h.script.RegisterScriptFile("demo.txt");
    h.script.AddLine(7, "$a = $b", file);
    ASSERT_FALSE(h.engine.PrepareScript("demo.txt"));
    h.engine.RunLines(1, true);
    std::string text = h.OnlyBoxText();
    EXPECT_EQ(text.rfind("Line 7  (File \"", 0), 0u) << text;
    EXPECT_NE(
        text.find("demo.txt\"):\n\n$a = $b\n$a = ^ ERROR\n\nError: Variable used without being declared."),
        std::string::npos)
        << text;
}

TEST(ReportErrorTest, DetailFollowsTheMessage) {
    test::EngineHarness h;
    h.Load({"$x = 1"});
    h.engine.currentLine = 1;
    h.engine.ReportErrorDetail(35, "notepad.exe");
    EXPECT_EQ(h.OnlyBoxText(),
              "Line 1:\n\n$x = 1\n\nError: Unable to execute the external program.\n\nnotepad.exe");
    EXPECT_EQ(h.Boxes()[0].flags, 0x11010u);
}

TEST(BuiltinRegistryTest, CallsCheckBracketsAndCounts) {
    struct Case {
        const char* line;
        const char* box;
    } cases[] = {
        {"timerinit", "timerinit\n^ ERROR\n\nError: Error parsing function call."},
        {"$a = MouseClick(1, 2, 3, 4)",
         "$a = MouseClick(1, 2, 3, 4)\n$a = ^ ERROR\n\nError: Incorrect number of "
         "parameters in function call."},
        {"MOUSECLICK()", "MOUSECLICK()\n^ ERROR\n\nError: Incorrect number of parameters in function call."},
        {"OPT('x', 1", "OPT('x', 1\nOPT('x', ^ ERROR\n\nError: Error parsing function call."},
        {"OPT('x',, 1)", "OPT('x',, 1)\nOPT('x',^ ERROR\n\nError: Error in expression."},
        {"OPT('MustDeclareVars', 0) 5",
         "OPT('MustDeclareVars', 0) 5\nOPT('MustDeclareVars', 0) ^ ERROR\n\nError: "
         "Illegal text at the end of statement (one statement per line)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        test::EngineHarness h;
        h.Run({c.line});
        EXPECT_EQ(h.OnlyBoxText(), std::string("Line 1:\n\n") + c.box);
    }
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$r = OPT('MustDeclareVars', 0,)"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("r"), "0");
}

TEST(BuiltinRegistryTest, ANameWithoutItsFamilyAnswersAScriptError) {
    // An engine given the option family alone: the other names are still the language's, without handlers.
    const BuiltinFamily options = OptionBuiltins();
    const BuiltinRegistry onlyOptions{std::span(&options, 1)};
    test::EngineHarness h{onlyOptions};
    int missing = -1;
    for (int i = 0; i < kBuiltinCount && missing < 0; ++i) {
        if (!h.engine.HasHandler(i)) missing = i;
    }
    ASSERT_GE(missing, 0);
    const BuiltinEntry& entry = kBuiltinTable[missing];
    std::string call = std::string("$r = ") + entry.name + "(";
    for (int i = 0; i < entry.minArgs; ++i) call += i ? ", 1" : "1";
    call += ")";
    h.Run({call});
    EXPECT_EQ(h.OnlyBoxText(), "Line 1:\n\n" + call + "\n\nError: Unknown function name.\n\n" + entry.name +
                                   " is not available in this version of the program.");
}

}  // namespace
}  // namespace tavrix
