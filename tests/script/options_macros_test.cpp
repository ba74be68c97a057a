#include <gtest/gtest.h>

#include "engine_harness.h"
#include "script/builtins/builtin_families.h"
#include "script/macros.h"

namespace tavrix {
namespace {

TEST(OptionTest, AnswersTheOldValueAndStoresWhatItAccepts) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"Dim $a, $b, $c, $d, $e, $f, $g, $h, $i, $j, $k", "$a = OPT('mustdeclarevars', 1)",
                       "$b = Opt('MustDeclareVars', 1)", "$c = OPT('WinTitleMatchMode', 3)",
                       "$d = OPT('WinTitleMatchMode', 7)", "$e = OPT('SendKeyDelay', -5)",
                       "$f = OPT('SendKeyDelay', -1)", "$g = OPT('GUICoordMode', 9)",
                       "$h = RIDODESETOPTION('TrayIconHide', 1)", "$i = OPT('WinTextMatchMode', 5)",
                       "$j = OPT('CaretCoordMode', 0)", "$k = OPT('SendCapslockMode', 0)"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    const char* expected[][2] = {{"a", "0"}, {"b", "1"}, {"c", "1"}, {"d", "3"}, {"e", "5"}, {"f", "5"},
                                 {"g", "1"}, {"h", "1"}, {"i", "1"}, {"j", "1"}, {"k", "1"}};
    for (auto& [name, value] : expected) EXPECT_EQ(h.Global(name), value) << name;
    EXPECT_TRUE(h.engine.options.mustDeclareVars);
    EXPECT_EQ(h.engine.options.winTitleMatchMode, 1);
    EXPECT_EQ(h.engine.keySender.keyDelay, -1);
    EXPECT_FALSE(h.engine.keySender.capslockMode);
    EXPECT_FALSE(h.engine.options.caretCoordMode);
    // Options outlive the run: the next script assigns an undeclared variable.
    h.Run({"$new = 1"});
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text,
              "Line 1:\n\n$new = 1\n^ ERROR\n\nError: Variable used without being declared.");
}

TEST(OptionTest, ExpandEnvStringsExpandsLiteralsOfLaterLines) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$before = '%PATH%'", "OPT('ExpandEnvStrings', 1)", "$after = '%PATH%|100%%'"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("before"), "%PATH%");
    std::string path = h.test.platform.system.Environment("PATH").value_or("");
    EXPECT_EQ(h.Global("after"), path + "|100%");
}

TEST(OptionTest, UnknownNameStopsTheRunWithoutACaret) {
    test::EngineHarness h;
    h.Run({"OPT('NoSuchOption', 1)", "$after = 1"});
    EXPECT_EQ(h.OnlyBoxText(),
              "Line 1:\n\nOPT('NoSuchOption', 1)\n\nError: Unknown option or bad parameter specified.");
    EXPECT_EQ(h.Global("after"), "<undeclared>");
}

TEST(OptionTest, EveryFamilyRowRepeatsTheTableCounts) {
    for (BuiltinFamily family : BuiltinFamilies()) {
        for (const BuiltinRow& row : family) {
            SCOPED_TRACE(row.name);
            int index = FindBuiltin(row.name);
            ASSERT_GE(index, 0);
            EXPECT_EQ(row.minArgs, kBuiltinTable[index].minArgs);
            EXPECT_EQ(row.maxArgs, kBuiltinTable[index].maxArgs);
            EXPECT_NE(row.handler, nullptr);
        }
    }
    EXPECT_EQ(FindBuiltin("ABS"), 0);
    EXPECT_EQ(FindBuiltin("KEYSEND"), 33);
    EXPECT_EQ(FindBuiltin("WINWAITNOTACTIVE"), kBuiltinCount - 1);
}

// The lookup searches the names in sorted order while the table keeps the language's own order ("WAIT" comes
// after "WINWAIT"): each name must still answer its own row, and near misses none.
TEST(OptionTest, EveryBuiltinNameFindsItsOwnRow) {
    for (int i = 0; i < kBuiltinCount; ++i)
        EXPECT_EQ(FindBuiltin(kBuiltinTable[i].name), i) << kBuiltinTable[i].name;
    for (const char* name : {"", "A", "AB", "ABSX", "abs", "WINWAITNOTACTIVEX", "ZZZ", "WAI"}) {
        EXPECT_EQ(FindBuiltin(name), -1) << name;
    }
    EXPECT_EQ(FindBuiltin(std::string("ABS\0", 4)), -1);
}

TEST(MacroTest, ValuesAndNames) {
    test::EngineHarness h;
    ASSERT_TRUE(
        h.Run({"$a = @SW_MAXIMIZE & @sw_showmaximized", "$b = StringOf(@CRLF)", "$c = @ScriptName",
               "$d = Len2(@SEC)", "$e = @error", "$f = @IPADDRESS4", "$g = @COMPILED", "Func StringOf($s)",
               "Return ($s == Chr13() & Chr10())", "EndFunc", "Func Chr13()", "Return @CR", "EndFunc",
               "Func Chr10()", "Return @LF", "EndFunc", "Func Len2($s)", "Return $s", "EndFunc"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("a"), "33");
    EXPECT_EQ(h.Global("b"), "1");
    EXPECT_EQ(h.Global("c"), "robot.txt");
    EXPECT_EQ(h.Global("d").size(), 2u);
    EXPECT_EQ(h.Global("e"), "0");
    EXPECT_EQ(h.Global("g"), "0");
    EXPECT_EQ(FindMacro("LOGONDNSDOMAIN"), kMacroCount - 1);
    EXPECT_EQ(FindMacro("ERROR"), 0);
}

TEST(MacroTest, OperatingSystemNames) {
    struct Case {
        OsVersion os;
        const char* name;
    } cases[] = {
        {{true, false, false, 10, 0, 22631, ""}, "WIN_11"},
        {{true, false, false, 10, 0, 19045, ""}, "WIN_10"},
        {{true, false, true, 10, 0, 20348, ""}, "WIN_2022"},
        {{true, false, false, 6, 1, 7601, "Service Pack 1"}, "WIN_7"},
        {{true, false, false, 6, 3, 9600, ""}, "WIN_81"},
        {{true, false, true, 6, 0, 6002, ""}, "WIN_2008"},
        {{true, false, false, 5, 1, 2600, ""}, "WIN_XP"},
        {{true, false, false, 5, 0, 2195, ""}, "WIN_2000"},
        {{true, false, false, 4, 0, 1381, ""}, "WIN_NT4"},
        {{false, false, false, 4, 10, 2222, ""}, "WIN_98"},
        {{false, false, false, 4, 90, 3000, ""}, "WIN_ME"},
        {{true, true, false, 6, 1, 0, ""}, "POSIX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OsVersionName(c.os), c.name);
    }
    EXPECT_EQ(OsTypeName(cases[0].os), "WIN32_NT");
    EXPECT_EQ(OsTypeName(cases[9].os), "WIN32_WINDOWS");
}

TEST(MacroTest, UnknownMacroReportsAtItsToken) {
    test::EngineHarness h;
    h.Run({"$a = 1 & @Nope"});
    EXPECT_EQ(h.OnlyBoxText(), "Line 1:\n\n$a = 1 & @Nope\n$a = 1 & ^ ERROR\n\nError: Unknown macro.");
}

}  // namespace
}  // namespace tavrix
