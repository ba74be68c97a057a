// The built-ins that reach into the engine: CALL, EVAL, ISDECLARED, SETERROR, BREAK, the main window's title,
// HOTKEYSET through the simulated desktop's hotkeys, and the adlib function on the virtual clock.
#include <gtest/gtest.h>

#include "script/engine_harness.h"

namespace tavrix {
namespace {

struct EngineCallCase {
    const char* name;
    std::vector<std::string> lines;  // $r and $e are read after the run
    const char* value;
    int error;
};

class EngineCallTest : public testing::TestWithParam<EngineCallCase> {};

TEST_P(EngineCallTest, AnswersValueAndError) {
    const EngineCallCase& c = GetParam();
    test::EngineHarness h;
    ASSERT_TRUE(h.Run(c.lines));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("r"), c.value);
    EXPECT_EQ(h.Global("e"), std::to_string(c.error));
}

INSTANTIATE_TEST_SUITE_P(
    Engine, EngineCallTest,
    testing::Values(
        EngineCallCase{"CallMissingFunction", {"$r = CALL('Nowhere')", "$e = @ERROR"}, "1", 1},
        EngineCallCase{"CallReturnsTheValue",
                       {"$r = CALL('twice')", "$e = @ERROR", "Func Twice()", "Return 21 * 2", "EndFunc"},
                       "42",
                       0},
        EngineCallCase{"CallWithoutReturnAnswersOne",
                       {"$r = CALL('Quiet')", "$e = @ERROR", "Func Quiet()", "$inside = 1", "EndFunc"},
                       "1",
                       0},
        EngineCallCase{"CallRunsInAScopeOfItsOwn",
                       {"$r = CALL('Make')", "$e = ISDECLARED('made')", "Func Make()", "Local $made = 5",
                        "Return $made", "EndFunc"},
                       "5",
                       0},
        EngineCallCase{
            "CallKeepsTheFunctionsError",
            {"$r = CALL('Fail')", "$e = @ERROR", "Func Fail()", "SETERROR(4)", "Return 0", "EndFunc"},
            "0",
            4},
        EngineCallCase{"EvalGlobal", {"$name = 'abc'", "$r = EVAL('NAME')", "$e = @ERROR"}, "abc", 0},
        EngineCallCase{"EvalMissing", {"$r = EVAL('nothing')", "$e = @ERROR"}, "", 1},
        EngineCallCase{"EvalNeedsTheNameWithoutDollar", {"$x = 1", "$r = EVAL('$x')", "$e = @ERROR"}, "", 1},
        EngineCallCase{"EvalArrayCopies",
                       {"Dim $a[3]", "$a[2] = 'two'", "$c = EVAL('a')", "$c[2] = 'changed'", "$r = $a[2]",
                        "$e = UBOUND(EVAL('a'))"},
                       "two",
                       3},
        EngineCallCase{"EvalLocalBeforeGlobal",
                       {"$v = 'global'", "$r = Read()", "$e = @ERROR", "Func Read()", "Local $v = 'local'",
                        "Return EVAL('v')", "EndFunc"},
                       "local",
                       0},
        EngineCallCase{"IsDeclaredOutsideFunctions",
                       {"$g = 1", "$r = ISDECLARED('g') & ISDECLARED('none')", "$e = 0"},
                       "10",
                       0},
        EngineCallCase{
            "IsDeclaredInsideAFunction",
            {"$g = 1", "$r = Probe(7)", "$e = 0", "Func Probe($p)", "Local $l = 2",
             "Return ISDECLARED('p') & ISDECLARED('l') & ISDECLARED('g') & ISDECLARED('none')", "EndFunc"},
            "-1-110",
            0},
        EngineCallCase{"SetErrorIsReadBack", {"SETERROR(7)", "$e = @ERROR", "$r = SETERROR(-3)"}, "1", 7},
        EngineCallCase{"SetErrorTakesTheInteger", {"$r = SETERROR('12abc')", "$e = @ERROR"}, "1", 12},
        EngineCallCase{"SetErrorInAFunctionReachesTheCaller",
                       {"$r = Mark()", "$e = @ERROR", "Func Mark()", "SETERROR(9)", "EndFunc"},
                       "0",
                       9},
        EngineCallCase{"NextBuiltinClearsTheError", {"SETERROR(5)", "$r = ABS(-2)", "$e = @ERROR"}, "2", 0},
        EngineCallCase{"BreakOnlyAnswersOne", {"$r = BREAK(0)", "$e = @ERROR"}, "1", 0},
        EngineCallCase{"TitleStandsInForTheMainWindow", {"$r = RIDODEWINGETTITLE()", "$e = 0"}, "Tavrix", 0},
        EngineCallCase{"TitleIsSet",
                       {"$e = RIDODEWINSETTITLE('Busy robot') - 1", "$r = RIDODEWINGETTITLE()"},
                       "Busy robot",
                       0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineBuiltinsTest, NamedFunctionsMustExist) {
    struct Case {
        const char* line;
        const char* box;
    } cases[] = {
        {"ADLIBENABLE('Missing')", "ADLIBENABLE('Missing')\n\nError: Unknown function name."},
        {"HOTKEYSET('^!a', 'Missing')", "HOTKEYSET('^!a', 'Missing')\n\nError: Unknown function name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        test::EngineHarness h;
        ASSERT_TRUE(h.Run({c.line, "$after = 1"}));
        EXPECT_EQ(h.OnlyBoxText(), std::string("Line 1:\n\n") + c.box);
        EXPECT_EQ(h.Global("after"), "<undeclared>");
        EXPECT_EQ(h.test.desktop.hotkeys.RegisteredCount(), 0u);
        EXPECT_FALSE(h.engine.adlib.enabled);
    }
}

TEST(EngineBuiltinsTest, TitleOfAnExistingMainWindow) {
    test::EngineHarness h;
    h.engine.mainWindow = h.test.desktop.windows.Add({.title = "Tavrix", .className = "#32770"});
    ASSERT_TRUE(h.Run({"RIDODEWINSETTITLE('Renamed')", "$t = RIDODEWINGETTITLE()"}));
    EXPECT_EQ(h.Global("t"), "Renamed");
    EXPECT_EQ(h.test.desktop.windows.Title(h.engine.mainWindow, 100), "Renamed");
}

// ---- Script hotkeys ----

constexpr unsigned kCtrlAlt = hotkey_mod::kCtrl | hotkey_mod::kAlt;

TEST(ScriptHotkeyTest, SetReplaceAndRemove) {
    test::EngineHarness h;
    const std::vector<std::string> functions = {"Func One()", "EndFunc", "Func Two()", "EndFunc"};
    std::vector<std::string> lines = {"$set = HOTKEYSET('^!a', 'One')", "$again = HOTKEYSET('^!a', 'Two')"};
    lines.insert(lines.end(), functions.begin(), functions.end());
    ASSERT_TRUE(h.Run(lines));
    EXPECT_EQ(h.Global("set"), "1");
    EXPECT_EQ(h.Global("again"), "1");
    EXPECT_EQ(h.test.desktop.hotkeys.RegisteredCount(), 1u);
    EXPECT_EQ(h.engine.scriptHotkeys[0].function, "Two");

    lines = {"$removed = HOTKEYSET('^!a')", "$third = HOTKEYSET('^!a')",
             "$bad = HOTKEYSET('^!<nokey>', 'One')"};
    lines.insert(lines.end(), functions.begin(), functions.end());
    ASSERT_TRUE(h.Run(lines));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("removed"), "1");
    EXPECT_EQ(h.Global("third"), "0");
    EXPECT_EQ(h.Global("bad"), "0");
    EXPECT_EQ(h.test.desktop.hotkeys.RegisteredCount(), 0u);
    EXPECT_FALSE(h.engine.scriptHotkeys[0].used);
}

TEST(ScriptHotkeyTest, SlotHoldsTheKeyCodeAndIsTheIdentifier) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"HOTKEYSET('<F1', 'One')", "HOTKEYSET('+#<F2>', 'Two')", "Func One()", "EndFunc",
                       "Func Two()", "EndFunc"}));
    // An unterminated key name is not a hotkey: only the second one took a slot, the lowest.
    EXPECT_TRUE(h.engine.scriptHotkeys[0].used);
    EXPECT_FALSE(h.engine.scriptHotkeys[1].used);
    EXPECT_EQ(h.engine.scriptHotkeys[0].keyCode, 0x71 * 65536 + 4 + 8);
    EXPECT_EQ(h.engine.scriptHotkeys[0].function, "Two");
    EXPECT_TRUE(h.test.desktop.hotkeys.IsRegistered(0));
}

// A pressed hotkey runs its function between two lines of the running script, in a scope of its own, and
// the script then goes on where it was.
TEST(ScriptHotkeyTest, PressRunsTheFunctionBetweenLines) {
    test::EngineHarness h;
    int pumps = 0;
    h.engine.afterMessagesPumped = [&] {
        ++pumps;
        if (pumps == 6) {
            EXPECT_TRUE(h.test.desktop.hotkeys.Press(kCtrlAlt, 'A'));
        } else if (pumps == 7) {
            EXPECT_FALSE(h.test.desktop.hotkeys.Press(kCtrlAlt, 'B'));
        }
    };
    ASSERT_TRUE(h.Run({"HOTKEYSET('^!a', 'Pressed')", "$seen = ''", "While $seen == ''",
                       "$loops = $loops + 1", "Wend", "$after = @ERROR", "Func Pressed()", "Local $mine = 1",
                       "$seen = 'at ' & $loops", "SETERROR(3)", "EndFunc"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("seen"), "at 1");
    EXPECT_EQ(h.Global("mine"), "<undeclared>");
    // The function's error value does not leak into the line it interrupted.
    EXPECT_EQ(h.Global("after"), "0");
}

TEST(ScriptHotkeyTest, RemovedHotkeyDeliversNothing) {
    test::EngineHarness h;
    int pumps = 0;
    h.engine.afterMessagesPumped = [&] {
        if (++pumps == 2) h.test.desktop.hotkeys.Press(kCtrlAlt, 'A');
    };
    // The press is queued at the second pump and arrives at the third, after the hotkey went.
    ASSERT_TRUE(h.Run({"HOTKEYSET('^!a', 'Pressed')", "HOTKEYSET('^!a')", "$n = 1", "$n = 2",
                       "Func Pressed()", "$hit = 1", "EndFunc"}));
    EXPECT_EQ(h.Global("hit"), "<undeclared>");
    EXPECT_EQ(h.Global("n"), "2");
}

TEST(ScriptHotkeyTest, AFunctionThatEndsTheRunStopsIt) {
    test::EngineHarness h;
    int pumps = 0;
    h.engine.afterMessagesPumped = [&] {
        if (++pumps == 3) h.test.desktop.hotkeys.Press(hotkey_mod::kShift, 0x7A);
    };
    ASSERT_TRUE(h.Run(
        {"HOTKEYSET('+<F11>', 'Quit')", "While 1", "$spin = 1", "Wend", "Func Quit()", "Exit", "EndFunc"}));
    EXPECT_EQ(h.engine.state, EngineState::Stopping);
    EXPECT_EQ(h.Global("spin"), "1");
}

TEST(ScriptHotkeyTest, SixtyFourSlotsAtMost) {
    test::EngineHarness h;
    // 26 letters and 10 digits with Ctrl, then the same with Alt: 72 hotkeys for 64 slots.
    std::vector<std::string> lines = {"$ok = 0",
                                      "$refused = 0",
                                      "$keys = 'abcdefghijklmnopqrstuvwxyz0123456789'",
                                      "For $i = 1 To 72",
                                      "$m = '^'",
                                      "If $i > 36 Then $m = '!'",
                                      "$k = STRINGMID($keys, MOD($i - 1, 36) + 1, 1)",
                                      "If HOTKEYSET($m & $k, 'F') Then",
                                      "$ok = $ok + 1",
                                      "Else",
                                      "$refused = $refused + 1",
                                      "EndIf",
                                      "Next",
                                      "Func F()",
                                      "EndFunc"};
    ASSERT_TRUE(h.Run(lines));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("ok"), "64");
    EXPECT_EQ(h.Global("refused"), "8");
    EXPECT_EQ(h.test.desktop.hotkeys.RegisteredCount(), 64u);
    // Freeing one slot lets the next one in, under that slot's identifier.
    h.Load({"$gone = HOTKEYSET('^e')", "$back = HOTKEYSET('!9', 'F')", "Func F()", "EndFunc"});
    ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
    h.engine.RunLines(1, true);
    EXPECT_EQ(h.Global("gone"), "1");
    EXPECT_EQ(h.Global("back"), "1");
    EXPECT_EQ(h.engine.scriptHotkeys[4].keyCode, '9' * 65536 + 1);
}

TEST(ScriptHotkeyTest, RefusedRegistrationLeavesTheSlotFree) {
    test::EngineHarness h;
    h.test.desktop.hotkeys.TakeByOtherProgram(kCtrlAlt, 'A');
    ASSERT_TRUE(
        h.Run({"$taken = HOTKEYSET('^!a', 'F')", "$free = HOTKEYSET('^!b', 'F')", "Func F()", "EndFunc"}));
    EXPECT_EQ(h.Global("taken"), "0");
    EXPECT_EQ(h.Global("free"), "1");
    EXPECT_EQ(h.engine.scriptHotkeys[0].keyCode, 'B' * 65536 + 3);
    EXPECT_FALSE(h.engine.scriptHotkeys[1].used);
}

TEST(ScriptHotkeyTest, HotkeysLastUntilTheEngineGoes) {
    test::TestPlatform platform;
    {
        CMarquel_ScriptFile script{platform.platform};
        CMarquel_Script engine{platform.platform, script, ProgramBuiltins()};
        script.AddLine(1, "HOTKEYSET('^!a', 'F')", -1);
        script.AddLine(2, "Func F()", -1);
        script.AddLine(3, "EndFunc", -1);
        script.BuildLineIndex();
        ASSERT_FALSE(engine.PrepareScript("robot.txt"));
        engine.RunLines(1, true);
        // Another robot later: still registered.
        ASSERT_FALSE(engine.PrepareScript("robot.txt"));
        EXPECT_EQ(platform.desktop.hotkeys.RegisteredCount(), 1u);
    }
    EXPECT_EQ(platform.desktop.hotkeys.RegisteredCount(), 0u);
}

// ---- Adlib ----

// Each line costs 10 ms of virtual time: the function runs between lines whenever 100 ms have passed since
// its last start, and no more once disabled.
TEST(AdlibTest, RunsBetweenLinesAtItsInterval) {
    test::EngineHarness h;
    h.engine.afterMessagesPumped = [&] { h.test.desktop.clock.Advance(10); };
    ASSERT_TRUE(h.Run({"$seen = ''", "ADLIBENABLE('Tick', 100)", "For $i = 1 To 30", "$x = $i", "Next",
                       "ADLIBDISABLE()", "For $j = 1 To 30", "$x = $j", "Next", "Func Tick()",
                       "$seen = $seen & $i & ' '", "EndFunc"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    // Two lines per round of the loop (the body and Next), 20 ms a round; each run costs its own lines.
    EXPECT_EQ(h.Global("seen"), "5 9 13 17 21 25 29 ");
}

TEST(AdlibTest, IntervalDefaultsTo250) {
    struct Case {
        const char* call;
        std::uint32_t interval;
    } cases[] = {{"ADLIBENABLE('tick')", 250},
                 {"ADLIBENABLE('TICK', 0)", 250},
                 {"ADLIBENABLE('Tick', -5)", 250},
                 {"ADLIBENABLE('Tick', 1)", 1},
                 {"ADLIBENABLE('Tick', 2147483647)", 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        test::EngineHarness h;
        h.test.desktop.clock.Advance(5000);
        ASSERT_TRUE(h.Run({c.call, "Func Tick()", "EndFunc"}));
        EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
        EXPECT_TRUE(h.engine.adlib.enabled);
        EXPECT_EQ(h.engine.adlib.intervalMs, c.interval);
        EXPECT_EQ(h.engine.adlib.lastStart, 5000u);
    }
}

TEST(AdlibTest, ErrorInTheFunctionStopsTheRun) {
    test::EngineHarness h;
    h.engine.afterMessagesPumped = [&] { h.test.desktop.clock.Advance(10); };
    ASSERT_TRUE(h.Run({"ADLIBENABLE('Bad', 50)", "While 1", "$spin = 1", "Wend", "Func Bad()",
                       "$y = $undefined", "EndFunc"}));
    EXPECT_NE(h.OnlyBoxText().find("Error: Variable used without being declared."), std::string::npos);
    EXPECT_EQ(h.engine.state, EngineState::Stopping);
    EXPECT_FALSE(h.engine.adlib.running);
}

}  // namespace
}  // namespace tavrix
