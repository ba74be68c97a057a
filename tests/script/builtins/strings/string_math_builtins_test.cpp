// The string, conversion, bit, arithmetic, timer and environment built-ins as scripts call them: argument
// reading, results and ERROR, with the edge cases a script can reach (huge counts, bad text, wrong kinds).
#include <gtest/gtest.h>

#include <random>

#include "script/engine_harness.h"
#include "script/number_text.h"

namespace tavrix {
namespace {

struct CallCase {
    const char* name;
    std::vector<std::string> setup;  // lines before the call
    const char* expression;
    const char* value;
    int error;
};

class BuiltinCallTest : public testing::TestWithParam<CallCase> {};

TEST_P(BuiltinCallTest, AnswersValueAndError) {
    const CallCase& c = GetParam();
    test::EngineHarness h;
    std::vector<std::string> lines = c.setup;
    lines.push_back(std::string("$r = ") + c.expression);
    lines.push_back("$e = @ERROR");
    ASSERT_TRUE(h.Run(lines));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("r"), c.value);
    EXPECT_EQ(h.Global("e"), std::to_string(c.error));
}

std::string CaseName(const testing::TestParamInfo<CallCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Strings, BuiltinCallTest,
    testing::Values(
        CallCase{"Len", {}, "STRINGLEN('abc')", "3", 0},
        CallCase{"LenOfNumber", {}, "STRINGLEN(1.5)", "3", 0},
        CallCase{"LeftLargestCount", {}, "STRINGLEFT('abc', 2147483647)", "abc", 0},
        CallCase{"LeftNegative", {}, "STRINGLEFT('abc', -5)", "", 0},
        CallCase{"RightSome", {}, "STRINGRIGHT('abcdef', 2)", "ef", 0},
        CallCase{"MidInside", {}, "STRINGMID('abcdef', 2, 3)", "bcd", 0},
        CallCase{"MidPastTheEnd", {}, "STRINGMID('abcdef', 5, 10)", "ef", 0},
        CallCase{"MidFromZero", {}, "STRINGMID('abcdef', 0, 2)", "", 0},
        CallCase{"MidNegativeCount", {}, "STRINGMID('abcdef', 2, -1)", "", 0},
        CallCase{"TrimLeft", {}, "STRINGTRIMLEFT('abcdef', 2)", "cdef", 0},
        CallCase{"TrimRightNegative", {}, "STRINGTRIMRIGHT('abcdef', -1)", "", 0},
        CallCase{"InStrOverlapping", {}, "STRINGINSTR('aaaa', 'aa', 0, 2)", "2", 0},
        CallCase{"InStrIgnoresCase", {}, "STRINGINSTR('abcabc', 'B')", "2", 0},
        CallCase{"InStrCaseSensitive", {}, "STRINGINSTR('abcabc', 'B', 1)", "0", 0},
        CallCase{"InStrFromTheRight", {}, "STRINGINSTR('abcabc', 'b', 0, -1)", "5", 0},
        CallCase{"InStrOccurrenceZero", {}, "STRINGINSTR('abc', 'a', 0, 0)", "0", 1},
        CallCase{"InStrHugeOccurrence", {}, "STRINGINSTR('abc', 'a', 0, 2147483647)", "0", 0},
        CallCase{"ReplaceAll", {}, "STRINGREPLACE('aXbxc', 'x', '-')", "a-b-c", 0},
        CallCase{"ReplaceOnce", {}, "STRINGREPLACE('aXbxc', 'x', '-', 1)", "a-bxc", 0},
        CallCase{"ReplaceCaseSensitive", {}, "STRINGREPLACE('aXbxc', 'x', '-', 0, 1)", "aXb-c", 0},
        CallCase{"ReplaceEmptyFindKeepsText", {}, "STRINGREPLACE('abc', '', '-')", "abc", 0},
        CallCase{"ReplaceTooLongRefused",
                 {"$big = STRINGFORMAT('%65535s', 'x')",
                  "$big = $big & $big & $big & $big & $big & $big & $big & $big",
                  "$t = STRINGFORMAT('%1000s', '')", "$x = STRINGREPLACE($t, ' ', $big)"},
                 "$x == $t",
                 "1",
                 1},
        CallCase{"SplitKeepsEmptyPieces",
                 {"$a = STRINGSPLIT('a,,b', ',')"},
                 "$a[0] & '|' & $a[1] & '|' & $a[2] & '|' & $a[3]",
                 "3|a||b",
                 0},
        CallCase{"SplitEveryCharacter",
                 {"$a = STRINGSPLIT('abc', '')"},
                 "$a[0] & '|' & $a[1] & '|' & $a[2] & '|' & $a[3]",
                 "3|a|b|c",
                 0},
        CallCase{"SplitNothingToSplit", {"$a = STRINGSPLIT('abc', ',')"}, "$a[0] & '|' & $a[1]", "1|abc", 1},
        CallCase{"StripWsAll", {}, "STRINGSTRIPWS(' a  b ', 8)", "ab", 0},
        CallCase{"StripWsEnds", {}, "STRINGSTRIPWS(' a  b ', 3)", "a  b", 0},
        CallCase{"StripWsRuns", {}, "STRINGSTRIPWS(' a  b ', 7)", "a b", 0},
        CallCase{"StripWsFlagsZero", {}, "STRINGSTRIPWS(' a ', 0)", " a ", 0},
        CallCase{"StripWsArray", {"Dim $a[2]"}, "STRINGSTRIPWS($a, 1)", "", 1},
        CallCase{"StripCr", {}, "STRINGSTRIPCR('a' & CHR(13) & 'b')", "ab", 0},
        CallCase{"AddCr", {}, "STRINGLEN(STRINGADDCR('a' & CHR(10) & 'b' & CHR(10)))", "6", 0},
        CallCase{"Upper", {}, "STRINGUPPER('ab\xe9\xff')", "AB\xc9\x9f", 0},
        CallCase{"Lower", {}, "STRINGLOWER('AB\xc9\x8a')", "ab\xe9\x9a", 0},
        CallCase{"FormatMixed", {}, "STRINGFORMAT('%05.1f|%s|%d', 3.14159, 'x', 7)", "003.1|x|7", 0},
        CallCase{"FormatStopsWhenValuesRunOut", {}, "STRINGFORMAT('a%db%d', 1)", "a1b", 0},
        CallCase{"FormatIntegerOfText", {}, "STRINGFORMAT('%d|%x', '12abc', '0x1F')", "12|1f", 0},
        CallCase{"FormatTextOfNumber", {}, "STRINGFORMAT('%s|%s', 1e20, 1/0)", "1e+020|1.#INF", 0},
        CallCase{"FormatHugeWidthIsBounded", {}, "STRINGLEN(STRINGFORMAT('%999999999999d', 1))", "65535", 0},
        CallCase{"FormatEscapes", {}, "STRINGLEN(STRINGFORMAT('\\n\\t\\%'))", "3", 0},
        CallCase{
            "IsAlpha", {}, "STRINGISALPHA('ab\xe9Z') & STRINGISALPHA('a1') & STRINGISALPHA('')", "101", 0},
        CallCase{"IsAlNum", {}, "STRINGISALNUM('a1\xc9') & STRINGISALNUM('a_')", "10", 0},
        CallCase{
            "IsLowerUpper",
            {},
            "STRINGISLOWER('a\xe9') & STRINGISLOWER('aB') & STRINGISUPPER('A\xc9') & STRINGISUPPER('A1')",
            "1010",
            0},
        CallCase{"IsDigit", {}, "STRINGISDIGIT('') & STRINGISDIGIT('0123') & STRINGISDIGIT('1.5')", "110", 0},
        CallCase{"IsXDigitSpaceAscii",
                 {},
                 "STRINGISXDIGIT('0aF') & STRINGISSPACE(' ' & CHR(9)) & STRINGISASCII('a' & CHR(128))",
                 "110",
                 0},
        CallCase{"IsFloat",
                 {},
                 "STRINGISFLOAT('1.') & STRINGISFLOAT('.5') & STRINGISFLOAT('1') & STRINGISFLOAT('1e5') & "
                 "STRINGISFLOAT('')",
                 "11000",
                 0},
        CallCase{"IsInt", {}, "STRINGISINT('-12') & STRINGISINT('') & STRINGISINT('1.0')", "100", 0}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Conversions, BuiltinCallTest,
    testing::Values(
        CallCase{"AscFirstByte", {}, "ASC('\xe9z')", "233", 0}, CallCase{"AscEmpty", {}, "ASC('')", "0", 0},
        CallCase{"ChrWrapsAt256", {}, "CHR(65) & CHR(321) & CHR(-191)", "AAA", 0},
        CallCase{"ChrZeroIsEmpty", {}, "STRINGLEN(CHR(0)) & STRINGLEN(CHR(256))", "00", 0},
        CallCase{"ChrOfTextIsEmpty", {}, "CHR('65')", "", 0},
        CallCase{"HexPadded", {}, "HEX(255, 4)", "00FF", 0},
        CallCase{"HexTooNarrow", {}, "HEX(4096, 2)", "00", 1}, CallCase{"HexTooLong", {}, "HEX(1, 9)", "", 1},
        CallCase{"HexNegativeLength", {}, "HEX(1, -1)", "", 1},
        CallCase{"HexAllBits", {}, "HEX(-1, 8) & HEX(4294967295, 8)", "FFFFFFFFFFFFFFFF", 0},
        CallCase{"DecEitherCase", {}, "DEC('ff') + DEC('A0')", "415", 0},
        CallCase{"DecNineDigits", {}, "DEC('123456789')", "0", 1},
        CallCase{"DecBadText", {}, "DEC('0xff')", "0", 1},
        CallCase{"DecHighBitIsNegative", {}, "DEC('FFFFFFFF')", "-1", 0},
        CallCase{"NumberOfText", {}, "NUMBER('12abc') + NUMBER('0x10')", "28", 0},
        CallCase{"StringOfNumber", {}, "STRING(1/4) & STRING(1e15)", "0.251e+015", 0},
        CallCase{"IntTruncates",
                 {},
                 "INT(-3.9) & '|' & INT('7.9') & '|' & INT(4294967296.5)",
                 "-3|7|4294967296",
                 0},
        CallCase{"IntOutOfRange", {}, "INT(1e300)", "-9.22337203685478e+018", 0},
        CallCase{"TypeTests",
                 {"Dim $a[2]"},
                 "ISARRAY($a) & ISARRAY(1) & ISSTRING('5') & ISSTRING(5) & ISNUMBER(5) & ISNUMBER('5')",
                 "101010",
                 0},
        CallCase{"IntAndFloatTests",
                 {},
                 "ISINT(5) & ISINT(5.5) & ISINT('5') & ISFLOAT(5.5) & ISFLOAT(5) & ISFLOAT('5.5')",
                 "100100",
                 0},
        CallCase{
            "UBoundDimensions", {"Dim $a[3][4]"}, "UBOUND($a) & UBOUND($a, 2) & UBOUND($a, 0)", "342", 0},
        CallCase{"UBoundPastTheDimensions", {"Dim $a[3][4]"}, "UBOUND($a, 3)", "0", 1},
        CallCase{"UBoundNegativeDimension", {"Dim $a[3]"}, "UBOUND($a, -1)", "0", 1},
        CallCase{"UBoundOfNonArray", {}, "UBOUND(5)", "0", 1}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, BuiltinCallTest,
    testing::Values(
        CallCase{"BitFolds", {}, "BITAND(12, 10) & BITOR(12, 10, 1) & BITXOR(12, 10)", "8156", 0},
        CallCase{"BitNot", {}, "BITNOT(0)", "-1", 0},
        CallCase{"BitShiftLeft", {}, "BITSHIFT(1, -4)", "16", 0},
        CallCase{"BitShiftArithmetic", {}, "BITSHIFT(-16, 2)", "-4", 0},
        CallCase{"BitShiftWraps", {}, "BITSHIFT(8, 33)", "4", 0},
        CallCase{"Functions",
                 {},
                 "ABS(-2) & SQRT(16) & EXP(0) & LOG(1) & SIN(0) & COS(0) & TAN(0) & ACOS(1)",
                 "24100100",
                 0},
        CallCase{"ArcTangent", {}, "ATAN(1) * 4", "3.14159265358979", 0},
        CallCase{"ArcSine", {}, "ASIN(1)", "1.5707963267949", 0},
        CallCase{"SqrtOfNegative", {}, "SQRT(-1)", kNanText, 0},
        CallCase{"ModSignOfDividend", {}, "MOD(7, 3) & MOD(-7, 3) & MOD(7, -3) & MOD(5.5, 2)", "1-111.5", 0},
        CallCase{"ModByZero", {}, "MOD(1, 0)", kNanText, 0},
        CallCase{"RoundHalves", {}, "ROUND(2.5) & ROUND(-2.5)", "3-3", 0},
        CallCase{"RoundNegativeDigits", {}, "ROUND(1234.5678, -2)", "1200", 0},
        CallCase{"RoundDigits", {}, "ROUND(1234.5678, 2)", "1234.57", 0},
        CallCase{"RoundPastPrecision", {}, "ROUND(1.5, 400) & '|' & ROUND(1.5, -400)", "1.5|0", 0},
        CallCase{"RandomTextMax", {}, "RANDOM('a')", "1", 1},
        CallCase{"RandomZeroMax", {}, "RANDOM(0)", "1", 2},
        CallCase{"RandomEmptyRange", {}, "RANDOM(5, 5)", "1", 2},
        CallCase{"RandomArrayBound", {"Dim $a[2]"}, "RANDOM($a, 5)", "1", 1},
        CallCase{"RandomWithinMax", {}, "RANDOM(10) < 10 And RANDOM(10) >= 0", "1", 0},
        CallCase{"RandomWithinRange", {}, "RANDOM(-3, '-2') < -2 And RANDOM(-3, -2) >= -3", "1", 0}),
    CaseName);

// RANDOM draws the standard 32-bit outputs of the engine's generator, the one seeded when the script was
// prepared, scaled by 2^-32.
TEST(RandomTest, DrawsComeFromThePreparedGenerator) {
    test::EngineHarness h;
    h.test.desktop.clock.Advance(123456);
    h.Load({"$a = RANDOM()", "$b = RANDOM(10)", "$c = RANDOM(5, 7)"});
    ASSERT_FALSE(h.engine.PrepareScript("robot.txt"));
    std::mt19937 expected = h.engine.random;
    h.engine.RunLines(1, true);
    EXPECT_EQ(h.Global("a"), FormatNumber(expected() / 4294967296.0));
    EXPECT_EQ(h.Global("b"), FormatNumber(expected() / 4294967296.0 * 10));
    EXPECT_EQ(h.Global("c"), FormatNumber(5 + expected() / 4294967296.0 * 2));
}

TEST(TimerTest, DifferenceInMillisecondsOfTheCounter) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$t = TIMERINIT()", "$u = TIMERSTART()"}));
    h.test.desktop.clock.AdvanceMicroseconds(1500250);
    ASSERT_TRUE(h.Run({"$d = TIMERDIFF($t)", "$s = TIMERSTOP($u)"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("d"), "1500.25");
    EXPECT_EQ(h.Global("s"), "1500.25");
}

TEST(EnvironmentTest, SetReadAndRemove) {
    test::EngineHarness h;
    ASSERT_TRUE(
        h.Run({"$set = ENVSET('TAVRIX_ENV_TEST', 'some value')", "$got = ENVGET('TAVRIX_ENV_TEST')",
               "$removed = ENVSET('TAVRIX_ENV_TEST')", "$after = ENVGET('TAVRIX_ENV_TEST') & '|' & @ERROR",
               "$bad = ENVSET('A=B', 'x')", "$update = ENVUPDATE() & '|' & @ERROR"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("set"), "1");
    EXPECT_EQ(h.Global("got"), "some value");
    EXPECT_EQ(h.Global("removed"), "1");
    EXPECT_EQ(h.Global("after"), "|0");
    EXPECT_EQ(h.Global("bad"), "0");
    EXPECT_EQ(h.Global("update"), "1|0");
    EXPECT_FALSE(h.test.system.Environment("TAVRIX_ENV_TEST").has_value());
}

TEST(SystemQueryTest, MemoryStatsAndAdministrator) {
    test::EngineHarness h;
    ASSERT_TRUE(
        h.Run({"$m = MEMGETSTATS()", "$n = UBOUND($m)",
               "$ok = $m[0] >= 0 And $m[0] <= 100 And $m[1] > 0 And $m[2] <= $m[1] And $m[5] >= $m[6]",
               "$admin = ISADMIN()"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("n"), "7");
    EXPECT_EQ(h.Global("ok"), "1");
    EXPECT_EQ(h.Global("admin"), h.test.system.IsAdministrator() ? "1" : "0");
}

}  // namespace
}  // namespace tavrix
