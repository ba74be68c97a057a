#include <gtest/gtest.h>

#include "engine_harness.h"

namespace tavrix {
namespace {

struct ScriptCase {
    const char* name;
    std::vector<std::string> lines;
    const char* variable;
    const char* value;
};

class StatementTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(StatementTest, RunsWithoutErrorAndLeavesTheValue) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run(GetParam().lines));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global(GetParam().variable), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, StatementTest,
    testing::Values(
        ScriptCase{"ForCountsUp",
                   {"$n = 0", "For $i = 1 To 3", "$n = $n + 1", "Next", "$r = $n & '/' & $i"},
                   "r",
                   "3/4"},
        ScriptCase{"ForSkipsBody", {"$n = 0", "For $i = 3 To 1", "$n = $n + 1", "Next"}, "n", "0"},
        ScriptCase{
            "ForCountsDown", {"$s = ''", "For $i = 3 To 1 Step -1", "$s = $s & $i", "Next"}, "s", "321"},
        ScriptCase{"ContinueLoopSteps",
                   {"$s = ''", "For $i = 1 To 4", "If $i = 2 Then ContinueLoop", "$s = $s & $i", "Next"},
                   "s",
                   "134"},
        ScriptCase{"ExitLoopTwoLevels",
                   {"$s = ''", "$i = 0", "While 1", "$i = $i + 1", "While 1", "ExitLoop 2", "$s = 'inner'",
                    "Wend", "$s = 'outer'", "Wend", "$s = $s & 'after' & $i"},
                   "s",
                   "after1"},
        ScriptCase{"DoUntil", {"$i = 0", "Do", "$i = $i + 2", "Until $i >= 5"}, "i", "6"},
        ScriptCase{"WhileFalseSkips", {"$i = 5", "While $i < 3", "$i = 0", "Wend"}, "i", "5"},
        ScriptCase{"IfElseIfElse",
                   {"$v = 2", "If $v = 1 Then", "$r = 'one'", "ElseIf $v = 2 Then", "$r = 'two'", "Else",
                    "$r = 'other'", "EndIf"},
                   "r",
                   "two"},
        ScriptCase{"NestedIfIgnoresInnerElse",
                   {"$r = ''", "If 0 Then", "If 1 Then", "$r = 'a'", "Else", "$r = 'b'", "EndIf", "Else",
                    "$r = 'c'", "EndIf"},
                   "r",
                   "c"},
        ScriptCase{"SingleLineIfNests", {"$r = 0", "If 1 Then If 1 Then $r = 5"}, "r", "5"},
        ScriptCase{"SelectChoosesFirstTrueCase",
                   {"$v = 3", "Select", "Case $v < 2", "$r = 'small'", "Case $v < 5", "$r = 'middle'",
                    "Case Else", "$r = 'big'", "EndSelect", "$r = $r & '!'"},
                   "r",
                   "middle!"},
        ScriptCase{"SelectWithoutTrueCase",
                   {"$r = 'none'", "Select", "Case 0", "$r = 'zero'", "EndSelect"},
                   "r",
                   "none"},
        ScriptCase{"GotoJumpsAfterTag",
                   {"$s = 'a'", "GOTO $skip", "$s = $s & 'b'", "TAG $skip", "$s = $s & 'c'"},
                   "s",
                   "ac"},
        ScriptCase{"GotoAfterThenFindsNoLabel",
                   {"$s = 'a'", "If 1 Then GOTO $skip", "$s = $s & 'b'", "TAG $skip", "$s = $s & 'c'"},
                   "s",
                   "abc"},
        ScriptCase{"ByRefChangesTheCaller",
                   {"$x = 1", "Twice($x)", "Func Twice(ByRef $v)", "$v = $v * 2", "EndFunc"},
                   "x",
                   "2"},
        ScriptCase{"ByRefToAnElement",
                   {"Dim $a[3]", "Twice($a[2])", "Twice($a[2])", "$r = $a[2]", "Func Twice(ByRef $v)",
                    "$v = $v + 5", "EndFunc"},
                   "r",
                   "10"},
        ScriptCase{"ReturnValue",
                   {"$r = Sum(2, 3) * 2", "Func Sum($a, $b)", "Return $a + $b", "EndFunc"},
                   "r",
                   "10"},
        // Calls in turn at one depth reuse the scope's places: same names in another order, a name twice,
        // a local made by one call only, a text argument after a Number, a ByRef parameter.
        ScriptCase{"ParametersMadeAgainInTurn",
                   {"$r = ''",
                    "For $k = 1 To 3",
                    "$r = $r & F($k, 'a') & G('b', $k) & H($k, $k + 1) & I($k) & F('t', $k) & ','",
                    "Next",
                    "Func F($x, $y)",
                    "If $x = 2 Then",
                    "Local $z = 'z'",
                    "EndIf",
                    "Return $x & $y & IsDeclared('z')",
                    "EndFunc",
                    "Func G($y, $x)",
                    "Return $y & $x & IsDeclared('z')",
                    "EndFunc",
                    "Func H($x, $x)",
                    "Return $x",
                    "EndFunc",
                    "Func I(ByRef $x)",
                    "$x = $x + 0",
                    "Return $x",
                    "EndFunc"},
                   "r",
                   "1a0b1021t10,2a-1b2032t20,3a0b3043t30,"},
        ScriptCase{"LocalHidesGlobal",
                   {"$x = 'global'", "F()", "$r = $x", "Func F()", "Local $x = 'local'", "$x = 'changed'",
                    "EndFunc"},
                   "r",
                   "global"},
        ScriptCase{"DimInFunctionFindsGlobal",
                   {"$x = 'g'", "F()", "Func F()", "Dim $x", "$x = 'set'", "EndFunc"},
                   "x",
                   "set"},
        ScriptCase{"AssignmentCompares", {"$b = 1", "$a = $b = 1"}, "a", "1"},
        ScriptCase{"ArrayCopiedWhole",
                   {"Dim $a[2]", "$a[1] = 'x'", "$b = $a", "$a[1] = 'y'", "$r = $b[1] & $a[1]"},
                   "r",
                   "xy"},
        ScriptCase{"UntouchedElementReadsZero", {"Dim $a[2][3]", "$r = $a[1][2]"}, "r", "0"},
        ScriptCase{"ExitEndsTheRun", {"$r = 1", "Exit 5", "$r = 2"}, "r", "1"},
        ScriptCase{"ReturnAtTopLevelEndsTheRun", {"$r = 1", "Return", "$r = 2"}, "r", "1"},
        ScriptCase{
            "FuncBodySkipped", {"$r = 1", "Func F()", "$r = 2", "EndFunc", "$r = $r & 'x'"}, "r", "1x"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

TEST(ReDimTest, KeepsElementsValidInBothShapes) {
    test::EngineHarness h;
    std::vector<std::string> lines = {"Dim $a[2][3]"};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            lines.push_back("$a[" + std::to_string(i) + "][" + std::to_string(j) +
                            "] = " + std::to_string(10 * i + j));
    lines.push_back("ReDim $a[4][3]");
    lines.push_back("$s = ''");
    lines.push_back("For $i = 0 To 3");
    lines.push_back("For $j = 0 To 2");
    lines.push_back("$s = $s & $a[$i][$j] & ','");
    lines.push_back("Next");
    lines.push_back("Next");
    lines.push_back("ReDim $a[1][2]");
    lines.push_back("$t = $a[0][1]");
    lines.push_back("Dim $a[1][2]");
    lines.push_back("$u = $a[0][1]");
    ASSERT_TRUE(h.Run(lines));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("s"), "0,1,2,10,11,12,0,0,0,0,0,0,");
    EXPECT_EQ(h.Global("t"), "1");
    EXPECT_EQ(h.Global("u"), "0");
}

TEST(ArrayLimitTest, SixteenMillionElementsAndNoMore) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"Dim $a[4096][4096]", "$a[4095][4095] = 1", "Dim $b[8][2][2][2][2][2][2][2]"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    h.Run({"Dim $a[4096][4097]"});
    EXPECT_EQ(h.OnlyBoxText(),
              "Line 1:\n\nDim $a[4096][4097]\nDim ^ ERROR\n\nError: Unable to allocate array - "
              "maximum total size is 16777216 elements.");
}

TEST(RecursionTest, EndlessRecursionStopsAtTheNestingLimit) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$depth = 0", "F()", "Func F()", "$depth = $depth + 1", "F()", "EndFunc"}));
    EXPECT_EQ(h.OnlyBoxText(),
              "Line 5:\n\nF()\n\nError: Recursion level has been exceeded - RidoDe will quit to "
              "prevent stack overflow.");
    EXPECT_EQ(h.Global("depth"), "384");
    EXPECT_EQ(h.engine.nestingDepth, 0);
    EXPECT_EQ(h.engine.variables.LocalDepth(), 0u);
}

TEST(BlockScanTest, StrayClosingLinesReportInsteadOfJumping) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* error;
    } cases[] = {
        {"Wend", {"Wend"}, "\"Wend\" statement with no matching \"While\" statement."},
        {"Until", {"Until 0"}, "\"Until\" statement with no matching \"Do\" statement."},
        {"Next", {"Next"}, "\"Next\" statement with no matching \"For\" statement."},
        {"NextInWhile",
         {"For $i = 1 To 2", "While 1", "Next", "Wend"},
         "\"Next\" statement with no matching \"For\" statement."},
        {"Else", {"Else"}, "\"Else\" statement with no matching \"If\" statement."},
        {"Case", {"Case 1"}, "\"Case\" statement with no matching \"Select\" statement."},
        {"IfWithoutEndIf", {"If 1 Then", "$a = 1"}, "\"If\" statement has no matching \"EndIf\" statement."},
        {"WhileWithoutWend", {"While 1"}, "\"While\" statement has no matching \"Wend\" statement."},
        {"DoWithoutUntil", {"Do"}, "\"Do\" statement has no matching \"Until\" statement."},
        {"ForWithoutNext", {"For $i = 1 To 2"}, "\"For\" statement has no matching \"Next\" statement."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineHarness h;
        h.Run(c.lines);
        ASSERT_EQ(h.Boxes().size(), 1u);
        EXPECT_NE(h.Boxes()[0].text.find(std::string("Error: ") + c.error), std::string::npos)
            << h.Boxes()[0].text;
    }
}

TEST(PrepareTest, RegistrationAndCheckPasses) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* box;  // empty when preparation succeeds
    } cases[] = {
        {"Good", {"F(1, 2)", "Func F($a, ByRef $b)", "EndFunc"}, ""},
        {"NoEndFuncRunsToTheEnd", {"Func F()", "$a = 1"}, ""},
        {"UnknownCall",
         {"$x = 1", "$y = G(1)"},
         "Line 2:\n\n$y = G(1)\n$y = ^ ERROR\n\nError: Unknown function name."},
        {"BuiltinName",
         {"Func MsgBox()", "EndFunc"},
         "Line 1:\n\nFunc MsgBox()\n\nError: Badly formatted \"Func\" statement."},
        {"Duplicate",
         {"Func F()", "EndFunc", "Func f()", "EndFunc"},
         "Line 3:\n\nFunc f()\n\nError: Duplicate function name."},
        {"StrayParameter",
         {"Func F($a $b)", "EndFunc"},
         "Line 1:\n\nFunc F($a $b)\nFunc F($a ^ ERROR\n\nError: Badly formatted \"Func\" statement."},
        {"ByRefWithoutVariable",
         {"Func F(ByRef)", "EndFunc"},
         "Line 1:\n\nFunc F(ByRef)\nFunc F(ByRef^ ERROR\n\nError: Badly formatted \"Func\" statement."},
        {"TextAfterHeader",
         {"Func F() 1", "EndFunc"},
         "Line 1:\n\nFunc F() 1\n\nError: Illegal text at the end of statement (one statement per line)."},
        {"FuncInsideFunc",
         {"Func F()", "Func G()", "EndFunc"},
         "Line 2:\n\nFunc G()\n\nError: \"Func\" statement has no matching \"EndFunc\"."},
        {"LexicalError",
         {"$a = 1", "$b = #"},
         "Line 2:\n\n$b = #\n$b = ^ ERROR\n\nError: Unable to parse line."},
        {"ContinuationIsAWord",
         {"MOUSEMOVE(1, 2) _"},
         "Line 1:\n\nMOUSEMOVE(1, 2) _\nMOUSEMOVE(1, 2) ^ ERROR\n\nError: Unknown function name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineHarness h;
        h.Load(c.lines);
        bool failed = h.engine.PrepareScript("robot.txt");
        EXPECT_EQ(failed, *c.box != '\0');
        if (*c.box) {
            EXPECT_EQ(h.OnlyBoxText(), c.box);
        } else {
            EXPECT_TRUE(h.Boxes().empty());
        }
    }
}

}  // namespace
}  // namespace tavrix
