// The system built-ins through scripts: the handle table and its limits, line reading and writing, wildcard
// copies, file times, registry values and keys, process search and RUN/RUNWAIT.
#include <gtest/gtest.h>

#include "script/engine_harness.h"
#include "support/child_process.h"

#ifdef _WIN32
#include <process.h>
#define TAVRIX_GETPID _getpid
#else
#include <unistd.h>
#define TAVRIX_GETPID getpid
#endif

namespace tavrix {
namespace {

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

class SystemBuiltinsTest : public ::testing::Test {
  protected:
    std::string At(const std::string& name) { return Quoted(folder.Join(name)); }
    bool Stopped() const { return h.engine.state == EngineState::Stopping; }
    std::string BoxError() const {
        std::string text = h.OnlyBoxText();
        std::size_t at = text.find("Error: ");
        return at == std::string::npos ? text : text.substr(at + 7);
    }

    test::TempFolder folder;
    test::EngineHarness h;
};

TEST_F(SystemBuiltinsTest, SixtyFourHandlesOpenAndTheNextStopsTheRun) {
    ASSERT_TRUE(h.Run({"$n = 0", "For $i = 1 To 64", "$f = FileOpen(" + At("f") + " & $i, 2)",
                       "If $f >= 0 Then $n = $n + 1", "Next", "$last = $f",
                       "$none = FileFindFirstFile(" + At("*.none") + ")",
                       "$g = FileOpen(" + At("extra") + ", 2)", "$after = 1"}));
    EXPECT_EQ(h.Global("n"), "64");
    EXPECT_EQ(h.Global("last"), "63");
    EXPECT_EQ(h.Global("none"), "-1");
    EXPECT_EQ(h.Global("after"), "<undeclared>");
    EXPECT_EQ(BoxError(), "Unable to open file, the maximum number of open files has been exceeded.");
}

TEST_F(SystemBuiltinsTest, AFullTableAlsoStopsASearchThatFindsSomething) {
    test::WriteBytes(folder.Join("here.txt"), "x");
    std::vector<std::string> lines = {"For $i = 1 To 64", "$f = FileOpen(" + At("f") + " & $i, 2)", "Next",
                                      "$s = FileFindFirstFile(" + At("*.txt") + ")", "$after = 1"};
    ASSERT_TRUE(h.Run(lines));
    EXPECT_EQ(h.Global("after"), "<undeclared>");
    EXPECT_EQ(BoxError(), "Unable to open file, the maximum number of open files has been exceeded.");
}

TEST_F(SystemBuiltinsTest, InvalidHandlesStopTheRun) {
    test::WriteBytes(folder.Join("a.txt"), "x");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    std::vector<Case> cases = {
        {"CloseOutOfRange", {"$r = FileClose(64)"}},
        {"CloseNegative", {"$r = FileClose(-1)"}},
        {"CloseUnused", {"$r = FileClose(5)"}},
        {"ReadLineOnSearch", {"$s = FileFindFirstFile(" + At("*.txt") + ")", "$r = FileReadLine($s)"}},
        {"NextOnFile", {"$f = FileOpen(" + At("a.txt") + ", 0)", "$r = FileFindNextFile($f)"}},
        {"WriteOnClosed",
         {"$f = FileOpen(" + At("a.txt") + ", 0)", "$c = FileClose($f)", "$r = FileWrite($f, 'x')"}},
        {"HugeNumber", {"$r = FileRead(1e300, 5)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineHarness run;
        std::vector<std::string> lines = c.lines;
        lines.push_back("$after = 1");
        ASSERT_TRUE(run.Run(lines));
        EXPECT_EQ(run.Global("after"), "<undeclared>");
        std::string text = run.OnlyBoxText();
        EXPECT_NE(text.find("File handle invalid.  Make sure that the FileOpen command succeeded."),
                  std::string::npos)
            << text;
    }
}

TEST_F(SystemBuiltinsTest, LinesEndAtAnyLineEndAndTheEndOfFileIsMinusOne) {
    test::WriteBytes(folder.Join("in.txt"), "a\r\nb\rc\nd");
    ASSERT_TRUE(
        h.Run({"$f = FileOpen(" + At("in.txt") + ", 0)", "$l1 = FileReadLine($f)", "$l2 = FileReadLine($f)",
               "$l3 = FileReadLine($f)", "$l4 = FileReadLine($f)", "$l5 = FileReadLine($f)", "$e5 = @error",
               "$third = FileReadLine($f, 3)", "$byName = FileReadLine(" + At("in.txt") + ", 2)",
               "$w = FileOpen(" + At("out.txt") + ", 1)", "$fromWriter = FileReadLine($w)", "$ew = @error",
               "$missing = FileReadLine(" + At("none") + ")", "$em = @error", "$done = 1"}));
    EXPECT_TRUE(h.Boxes().empty()) << h.OnlyBoxText();
    EXPECT_EQ(h.Global("l1") + h.Global("l2") + h.Global("l3") + h.Global("l4"), "abcd");
    EXPECT_EQ(h.Global("l5"), "");
    EXPECT_EQ(h.Global("e5"), "-1");
    EXPECT_EQ(h.Global("third"), "c");
    EXPECT_EQ(h.Global("byName"), "b");
    EXPECT_EQ(h.Global("fromWriter"), "");
    EXPECT_EQ(h.Global("ew"), "1");
    EXPECT_EQ(h.Global("em"), "1");
}

TEST_F(SystemBuiltinsTest, WriteLineAddsALineEndOnlyWhenNeeded) {
    test::WriteBytes(folder.Join("lf.txt"), "x\n");
    ASSERT_TRUE(h.Run({"$lf = FileRead(" + At("lf.txt") + ", 10)", "$f = FileOpen(" + At("out.txt") + ", 2)",
                       "$a = FileWriteLine($f, $lf)", "$b = FileWriteLine($f, '')", "$c = FileWrite($f, 'y')",
                       "$r = FileOpen(" + At("lf.txt") + ", 0)", "$d = FileWrite($r, 'no')",
                       "$e = FileWriteLine(" + At("byname.txt") + ", 'z')", "$done = 1"}));
    EXPECT_TRUE(h.Boxes().empty()) << h.OnlyBoxText();
    EXPECT_EQ(h.Global("a") + h.Global("b") + h.Global("c") + h.Global("d") + h.Global("e"), "11101");
    EXPECT_EQ(test::ReadBytes(folder.Join("out.txt")), "x\n\r\ny");
    EXPECT_EQ(test::ReadBytes(folder.Join("byname.txt")), "z\r\n");
    EXPECT_EQ(test::ReadBytes(folder.Join("lf.txt")), "x\n");
}

TEST_F(SystemBuiltinsTest, WildcardCopyBuildsNamesAndStopsAtAnExistingDestination) {
    test::MakeFolder(folder.Join("src"));
    test::MakeFolder(folder.Join("dst"));
    test::WriteBytes(folder.Join("src\\one.txt"), "1");
    test::WriteBytes(folder.Join("src\\two.txt"), "2");
    test::WriteBytes(folder.Join("src\\skip.doc"), "s");
    ASSERT_TRUE(h.Run({"$a = FileCopy(" + At("src\\*.txt") + ", " + At("dst\\*.bak") + ")",
                       "$b = FileCopy(" + At("src\\*.txt") + ", " + At("dst\\*.bak") + ")",
                       "$c = FileCopy(" + At("src\\*.txt") + ", " + At("dst\\*.bak") + ", 1)",
                       "$d = FileCopy(" + At("src\\one.txt") + ", " + At("src\\one.txt") + ", 1)",
                       "$e = FileCopy(" + At("src\\*.none") + ", " + At("dst") + ")",
                       "$f = FileMove(" + At("src\\two.txt") + ", " + At("dst") + ")", "$done = 1"}));
    EXPECT_EQ(h.Global("a"), "1");
    EXPECT_EQ(h.Global("b"), "0");
    EXPECT_EQ(h.Global("c"), "1");
    EXPECT_EQ(h.Global("d"), "0");
    EXPECT_EQ(h.Global("e"), "0");
    EXPECT_EQ(h.Global("f"), "1");
    EXPECT_EQ(test::ReadBytes(folder.Join("dst\\one.bak")), "1");
    EXPECT_EQ(test::ReadBytes(folder.Join("dst\\two.bak")), "2");
    EXPECT_FALSE(test::Exists(folder.Join("dst\\skip.bak")));
    EXPECT_EQ(test::ReadBytes(folder.Join("src\\one.txt")), "1");
    EXPECT_EQ(test::ReadBytes(folder.Join("dst\\two.txt")), "2");
    EXPECT_FALSE(test::Exists(folder.Join("src\\two.txt")));
}

TEST_F(SystemBuiltinsTest, AYearAloneSetsTheFirstSecondOfThatYear) {
    test::WriteBytes(folder.Join("t.txt"), "x");
    ASSERT_TRUE(h.Run(
        {"$s = FileSetTime(" + At("t.txt") + ", '2017')", "$t = FileGetTime(" + At("t.txt") + ")",
         "$text = $t[0] & '-' & $t[1] & '-' & $t[2] & ' ' & $t[3] & ':' & $t[4] & ':' & $t[5]",
         "$short = FileSetTime(" + At("t.txt") + ", '201')",
         "$attr = FileSetAttrib(" + At("t.txt") + ", '+R')", "$letters = FileGetAttrib(" + At("t.txt") + ")",
         "$bad = FileSetAttrib(" + At("t.txt") + ", '+X')",
         "$clear = FileSetAttrib(" + At("t.txt") + ", '-R')", "$done = 1"}));
    EXPECT_TRUE(h.Boxes().empty()) << h.OnlyBoxText();
    EXPECT_EQ(h.Global("s"), "1");
    EXPECT_EQ(h.Global("text"), "2017-01-01 00:00:00");
    EXPECT_EQ(h.Global("short"), "0");
    EXPECT_EQ(h.Global("attr"), "1");
    EXPECT_NE(h.Global("letters").find('R'), std::string::npos);
    EXPECT_EQ(h.Global("bad"), "0");
    EXPECT_EQ(h.Global("clear"), "1");
}

TEST_F(SystemBuiltinsTest, FolderCopiesNeverReachIntoThemselves) {
    test::MakeFolder(folder.Join("tree\\sub"));
    test::WriteBytes(folder.Join("tree\\sub\\f.txt"), "f");
    ASSERT_TRUE(h.Run({"$in = DirCopy(" + At("tree") + ", " + At("tree\\sub\\copy") + ", 1)",
                       "$ok = DirCopy(" + At("tree") + ", " + At("copy\\deep") + ")",
                       "$again = DirCopy(" + At("tree") + ", " + At("copy\\deep") + ")",
                       "$made = DirCreate(" + At("a\\b\\c") + ")", "$rm = DirRemove(" + At("a") + ")",
                       "$rmAll = DirRemove(" + At("a") + ", 1)", "$done = 1"}));
    EXPECT_EQ(h.Global("in"), "0");
    EXPECT_FALSE(test::Exists(folder.Join("tree\\sub\\copy")));
    EXPECT_EQ(h.Global("ok"), "1");
    EXPECT_EQ(test::ReadBytes(folder.Join("copy\\deep\\sub\\f.txt")), "f");
    EXPECT_EQ(h.Global("again"), "0");
    EXPECT_EQ(h.Global("made"), "1");
    EXPECT_EQ(h.Global("rm"), "0");
    EXPECT_EQ(h.Global("rmAll"), "1");
    EXPECT_FALSE(test::Exists(folder.Join("a")));
}

TEST_F(SystemBuiltinsTest, IniValuesRoundTripThroughTheBuiltIns) {
    ASSERT_TRUE(h.Run({"$w = IniWrite(" + At("s.ini") + ", 'Sec', 'Key', ' spaced ')",
                       "$r = IniRead(" + At("s.ini") + ", 'sec', 'KEY', 'none')",
                       "$d = IniDelete(" + At("s.ini") + ", 'Sec', 'Key')",
                       "$gone = IniRead(" + At("s.ini") + ", 'Sec', 'Key', 'none')", "$done = 1"}));
    EXPECT_EQ(h.Global("w"), "1");
    EXPECT_EQ(h.Global("r"), "spaced");
    EXPECT_EQ(h.Global("d"), "1");
    EXPECT_EQ(h.Global("gone"), "none");
}

TEST_F(SystemBuiltinsTest, RegistryValuesTypesAndResultCodes) {
    std::string key = "'HKCU\\Software\\TavrixBuiltinTest" + std::to_string(TAVRIX_GETPID()) + "'";
    ASSERT_TRUE(h.Run({"$w1 = RegWrite(" + key + ", 'bin', 'reg_binary', '01ab')",
                       "$r1 = RegRead(" + key + ", 'bin')",
                       "$w2 = RegWrite(" + key + ", 'odd', 'REG_BINARY', '1AB')",
                       "$w3 = RegWrite(" + key + ", 'num', 'REG_DWORD', 4000000000)",
                       "$r3 = RegRead(" + key + ", 'num')",
                       "$w4 = RegWrite(" + key + ", 'txt', 'REG_SZ', 'hello')",
                       "$r4 = RegRead(" + key + "& '\\\\', 'TXT')",
                       "$r5 = RegRead(" + key + ", 'absent')",
                       "$e5 = @error",
                       "$r6 = RegRead(" + key + " & '\\nokey', 'x')",
                       "$e6 = @error",
                       "$k = RegWrite(" + key + " & '\\child')",
                       "$n1 = RegEnumKey(" + key + ", 1)",
                       "$n2 = RegEnumKey(" + key + ", 2)",
                       "$e7 = @error",
                       "$v1 = RegEnumVal(" + key + ", 1)",
                       "$d1 = RegDelete(" + key + ", 'bin')",
                       "$d2 = RegDelete(" + key + ", 'bin')",
                       "$d3 = RegDelete('HKCU')",
                       "$d4 = RegDelete(" + key + ")",
                       "$d5 = RegDelete(" + key + ")",
                       "$done = 1"}));
    EXPECT_TRUE(h.Boxes().empty()) << h.OnlyBoxText();
    EXPECT_EQ(h.Global("w1") + h.Global("r1"), "101AB");
    EXPECT_EQ(h.Global("w2"), "0");
    EXPECT_EQ(h.Global("w3") + "/" + h.Global("r3"), "1/4000000000");
    EXPECT_EQ(h.Global("w4") + h.Global("r4"), "1hello");
    EXPECT_EQ(h.Global("r5") + "/" + h.Global("e5"), "/-1");
    EXPECT_EQ(h.Global("e6"), "1");
    EXPECT_EQ(h.Global("k") + h.Global("n1"), "1child");
    EXPECT_EQ(h.Global("e7"), "-1");
    EXPECT_EQ(h.Global("v1"), "bin");
    EXPECT_EQ(h.Global("d1") + h.Global("d2") + h.Global("d3") + h.Global("d4") + h.Global("d5"), "10210");
}

TEST_F(SystemBuiltinsTest, AnUnknownRootOrTypeStopsTheRun) {
    for (std::string line :
         {"$r = RegRead('HKEY_NOWHERE\\Software', 'x')", "$r = RegEnumKey('\\\\pc\\HKXX', 1)",
          "$r = RegWrite('HKCU\\Software\\TavrixNone', 'v', 'REG_QWORD', 1)"}) {
        SCOPED_TRACE(line);
        test::EngineHarness run;
        ASSERT_TRUE(run.Run({line, "$after = 1"}));
        EXPECT_EQ(run.Global("after"), "<undeclared>");
        EXPECT_NE(run.OnlyBoxText().find("Unable to read/write the requested registry key."),
                  std::string::npos);
    }
}

TEST_F(SystemBuiltinsTest, ProcessesAreFoundByPidText) {
    std::string pid = std::to_string(TAVRIX_GETPID());
    ASSERT_TRUE(h.Run({"$p = ProcessExists('" + pid + "')", "$q = ProcessExists('no-such-process-name.exe')",
                       "$z = ProcessExists('0')", "$done = 1"}));
    EXPECT_EQ(h.Global("p"), pid);
    EXPECT_EQ(h.Global("q"), "0");
    EXPECT_EQ(h.Global("z"), "0");
}

TEST_F(SystemBuiltinsTest, RunOfAMissingProgramFailsOrStopsAsTheOptionSays) {
    ASSERT_TRUE(h.Run({"$o = Opt('RunErrorsFatal', 0)", "$r = Run('no-such-program-71.exe')", "$e = @error",
                       "$w = RunWait('no-such-program-71.exe')", "$ew = @error", "$done = 1"}));
    EXPECT_TRUE(h.Boxes().empty()) << h.OnlyBoxText();
    EXPECT_EQ(h.Global("r") + "/" + h.Global("e"), "0/1");
    EXPECT_EQ(h.Global("w") + "/" + h.Global("ew"), "0/1");

    test::EngineHarness fatal;
    ASSERT_TRUE(fatal.Run({"$r = Run('no-such-program-71.exe')", "$after = 1"}));
    EXPECT_EQ(fatal.Global("after"), "<undeclared>");
    EXPECT_NE(fatal.OnlyBoxText().find("Unable to execute the external program."), std::string::npos);
}

TEST_F(SystemBuiltinsTest, RunWaitAnswersTheExitCode) {
    std::string child = "\"" + test::SiblingProgram("system_child") + "\"";
    ASSERT_TRUE(h.Run({"$a = RunWait('" + child + " exit 7')", "$b = RunWait('" + child + " exit 0', '', 0)",
                       "$p = Run('" + child + " sleep 30')", "$found = ProcessExists($p)",
                       "$c = ProcessClose($p)", "$gone = ProcessWaitClose($p, 30)", "$done = 1"}));
    EXPECT_TRUE(h.Boxes().empty()) << h.OnlyBoxText();
    EXPECT_EQ(h.Global("a"), "7");
    EXPECT_EQ(h.Global("b"), "0");
    EXPECT_EQ(h.Global("found"), h.Global("p"));
    EXPECT_EQ(h.Global("gone"), "1");
}

}  // namespace
}  // namespace tavrix
