// STRINGFORMAT's formatter: conversions, escapes, what is not a conversion, the bounds of each piece, and a
// randomised run over arbitrary format texts (meant for the sanitizer build) that must never overflow.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "script/builtins/format_text.h"

namespace tavrix {
namespace {

FormatValue Num(double x) {
    return {static_cast<std::int32_t>(x), x, std::to_string(x)};
}
FormatValue Int(std::int32_t n) {
    return {n, static_cast<double>(n), std::to_string(n)};
}
FormatValue Str(std::string s) {
    return {0, 0, std::move(s)};
}

struct FormatCase {
    const char* name;
    const char* format;
    std::vector<FormatValue> values;
    const char* expected;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, Formats) {
    EXPECT_EQ(FormatText(GetParam().format, GetParam().values), GetParam().expected);
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatTest,
    testing::Values(
        FormatCase{"MixedConversions", "%05.1f|%s|%d", {Num(3.14159), Str("x"), Int(7)}, "003.1|x|7"},
        FormatCase{"StopsWhenValuesRunOut", "a%db%d", {Int(1)}, "a1b"},
        FormatCase{"NoValuesStopsAtFirstConversion", "50% off", {}, "50"},
        FormatCase{"DoublePercent", "100%% %d%%", {Int(5)}, "100% 5%"},
        FormatCase{"BackslashPercent", "\\%d", {Int(5)}, "%d"},
        FormatCase{"Escapes", "a\\nb\\tc\\rd", {}, "a\nb\tc\rd"},
        FormatCase{"UnknownEscapeKeepsBoth", "C:\\dir\\x", {}, "C:\\dir\\x"},
        FormatCase{"TrailingBackslash", "end\\", {}, "end\\"},
        FormatCase{"UnsignedForms",
                   "%x|%X|%o|%#x|%#o|%u",
                   {Int(255), Int(255), Int(8), Int(255), Int(8), Int(-1)},
                   "ff|FF|10|0xff|010|4294967295"},
        FormatCase{"SignsAndWidths",
                   "%+d|% d|%-4d|%4d|%04d|%+05d",
                   {Int(5), Int(5), Int(5), Int(5), Int(-5), Int(5)},
                   "+5| 5|5   |   5|-005|+0005"},
        FormatCase{"PrecisionOfIntegers", "%.3d|%05.3d|%.0d", {Int(7), Int(7), Int(0)}, "007|  007|"},
        FormatCase{"ZeroPadAfterHexPrefix", "%#08x", {Int(255)}, "0x0000ff"},
        FormatCase{"ExponentHasThreeDigits",
                   "%e|%E|%.2e",
                   {Num(12345.678), Num(0.5), Num(1e-300)},
                   "1.234568e+004|5.000000E-001|1.00e-300"},
        FormatCase{"GeneralForms",
                   "%g|%G|%g|%#g",
                   {Num(1e20), Num(1e-10), Num(0.0001), Num(2)},
                   "1e+020|1E-010|0.0001|2.00000"},
        FormatCase{"ZeroPaddedExponent", "%012.2e", {Num(-1.5)}, "-001.50e+000"},
        FormatCase{"InfinityAsTheLanguageWritesIt",
                   "%f|%8e|%-8g|",
                   {Num(kInf), Num(-kInf), Num(kInf)},
                   "1.#INF| -1.#INF|1.#INF  |"},
        FormatCase{"StringWidthAndPrecision",
                   "%5s|%-5s|%.2s|%05s",
                   {Str("ab"), Str("ab"), Str("abc"), Str("ab")},
                   "   ab|ab   |ab|   ab"},
        FormatCase{"LengthLettersIgnored", "%ld|%lf|%hhx", {Int(3), Num(1.5), Int(255)}, "3|1.500000|ff"},
        FormatCase{"StrayTextIsNotAConversion", "%q %d", {Int(3)}, "%q 3"},
        FormatCase{"StarIsNotAConversion", "%*d|%d", {Int(3)}, "%*d|3"},
        FormatCase{"PercentNIsNeverHandedOn", "%n%p%c", {Int(3)}, "%n%p%c"},
        FormatCase{"LonePercentWithValues", "%", {Int(1)}, "%"},
        FormatCase{"FirstLetterEndsTheConversion", "50% off", {Int(8)}, "5010ff"},
        // Whatever stands between the percent sign and the letter, the C library sees one plain conversion.
        FormatCase{"TwoStringsOneValue", "%s%s", {Str("only")}, "only"},
        FormatCase{"TwoStringsNoValue", "[%s%s]", {}, "["},
        FormatCase{"PositionalIsNotAConversion", "%1$d|%2$s", {Int(4)}, "%1$d|%2$s"},
        FormatCase{
            "PlatformLengthIsNotAConversion", "%I64d|%lld|%jd|%zd", {Int(4), Int(5)}, "%I64d|4|%jd|%zd"},
        FormatCase{"GroupingFlagIsNotAConversion", "%'d|%Id", {Int(1234)}, "%'d|%Id"},
        FormatCase{"SecondPrecisionIsNotAConversion", "%5.3.2f|%.-5d", {Num(1)}, "%5.3.2f|%.-5d"},
        FormatCase{"PercentInsideIsNotAConversion", "%5%d", {Int(6)}, "%56"},
        FormatCase{"TrailingLonePercent", "%d%", {Int(6), Int(7)}, "6%"},
        FormatCase{"DotAlonePrecisionZero", "%.f|%.s", {Num(2.25), Str("abc")}, "2|"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatStringTest, KeepsNulBytesOfTheText) {
    std::vector<FormatValue> values{Str(std::string("a\0b", 3))};
    EXPECT_EQ(FormatText("[%s]", values), std::string("[a\0b]", 5));
}

TEST(FormatLimitTest, EveryPieceStaysWithinItsLimit) {
    struct Case {
        const char* name;
        const char* format;
        FormatValue value;
        std::size_t length;
    } cases[] = {{"HugeWidth", "%99999999999999999999d", Int(1), kMaxFormatPiece},
                 {"HugeWidthString", "%4294967297s", Str("x"), kMaxFormatPiece},
                 {"HugePrecision", "%.99999999f", Num(1), kMaxFormatPiece},
                 {"HugePrecisionOfLargest", "%.65535f", Num(1.7976931348623157e308), kMaxFormatPiece},
                 {"HugePrecisionInteger", "%.4294967296d", Int(1), kMaxFormatPiece},
                 {"LongString", "%s", Str(std::string(70000, 'a')), kMaxFormatPiece},
                 {"WidthJustBelow", "%65534d", Int(1), 65534},
                 {"HugeWidthFromTheScript", "%999999999d", Int(1), kMaxFormatPiece},
                 {"HugePrecisionFromTheScript", "%.99999f", Num(1), kMaxFormatPiece},
                 {"HugeWidthAndPrecisionExponent", "%-99999.99999e", Num(-1e308), kMaxFormatPiece},
                 {"HugePrecisionGeneral", "%#.99999G", Num(1e308), kMaxFormatPiece},
                 {"HugePrecisionHexOfTheLargest", "%#.99999X", Int(-1), kMaxFormatPiece}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FormatValue> values{c.value};
        EXPECT_EQ(FormatText(c.format, values).size(), c.length);
    }
}

// Random format texts from the characters that matter to the parser, with values of every kind. The output
// is bounded by the literal text plus one full piece per value; the sanitizer build checks every access.
TEST(FormatRandomTest, ArbitraryFormatsStayBounded) {
    std::mt19937 random(20261210);
    const std::string alphabet = "%%%%\\\\-+ #0123456789999..hlLdiouxXeEfgGsnpc*aqz$";
    const double specials[] = {0.0,  -0.0,  1.5,          -2.75,        1e308,         -1e308,       5e-324,
                               kInf, -kInf, std::nan(""), 4294967296.0, -2147483649.0, 123456789.125};
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int round = 0; round < 20000; ++round) {
        std::string format;
        for (std::size_t n = pick(48); n > 0; --n) format += alphabet[pick(alphabet.size())];
        std::vector<FormatValue> values;
        for (std::size_t n = pick(6); n > 0; --n) {
            FormatValue v;
            v.number = specials[pick(std::size(specials))];
            v.integer = static_cast<std::int32_t>(random());
            v.text = std::string(pick(8) == 0 ? 70000 : pick(40), static_cast<char>('a' + pick(26)));
            values.push_back(std::move(v));
        }
        std::string out = FormatText(format, values);
        ASSERT_LE(out.size(), format.size() + values.size() * kMaxFormatPiece) << format;
    }
}

}  // namespace
}  // namespace tavrix
