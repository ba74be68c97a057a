#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "script/number_text.h"

namespace tavrix {
namespace {

struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

class NumberFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, WritesTheLanguageForm) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberFormatTest,
    testing::Values(FormatCase{"Zero", 0, "0"}, FormatCase{"Integer", 15, "15"},
                    FormatCase{"Negative", -3.25, "-3.25"}, FormatCase{"Fraction", 11.5, "11.5"},
                    FormatCase{"FifteenDigits", 0.1 + 0.2, "0.3"},
                    FormatCase{"Third", 1.0 / 3, "0.333333333333333"},
                    FormatCase{"LargestFixed", 123456789012345.0, "123456789012345"},
                    FormatCase{"FirstExponent", 1e15, "1e+015"}, FormatCase{"BigExponent", 1e20, "1e+020"},
                    FormatCase{"RoundsIntoExponent", 999999999999999.9, "1e+015"},
                    FormatCase{"SmallFixed", 0.0001, "0.0001"},
                    FormatCase{"SmallExponent", 0.00001, "1e-005"},
                    FormatCase{"ThreeDigitExponent", 1.5e-300, "1.5e-300"},
                    FormatCase{"Infinity", std::numeric_limits<double>::infinity(), "1.#INF"},
                    FormatCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-1.#INF"},
                    FormatCase{"NaN", std::numeric_limits<double>::quiet_NaN(), "1.#QNAN"},
                    FormatCase{"NegativeNaN", -std::numeric_limits<double>::quiet_NaN(), "1.#QNAN"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

struct ReadCase {
    const char* text;
    double value;
    std::int32_t integer;
};

TEST(NumberReadingTest, ReadsOnlyWhatAtofAndAtoiRead) {
    const ReadCase cases[] = {
        {"3.9", 3.9, 3},
        {"1e3", 1000, 1},
        {"  -12abc", -12, -12},
        {"+.5", 0.5, 0},
        {"abc", 0, 0},
        {"", 0, 0},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"0x1A", 0, 0},
        {"1e", 1, 1},
        {"1e+", 1, 1},
        {"\t7", 7, 7},
        {"99999999999", 99999999999.0, 2147483647},
        {"-99999999999", -99999999999.0, -2147483647 - 1},
        {"1e999", std::numeric_limits<double>::infinity(), 1},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadLeadingDouble(c.text), c.value);
        EXPECT_EQ(ReadLeadingInt(c.text), c.integer);
    }
}

TEST(NumberReadingTest, HexadecimalTakesAtMostEightDigits) {
    std::int32_t value = 7;
    EXPECT_TRUE(ReadHex32("", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(ReadHex32("FFFFFFFF", value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(ReadHex32("7fffffff", value));
    EXPECT_EQ(value, 2147483647);
    EXPECT_FALSE(ReadHex32("100000000", value));
    EXPECT_FALSE(ReadHex32("12G", value));
}

TEST(NumberReadingTest, TruncationTowardZeroWithTheOutOfRangeValue) {
    EXPECT_EQ(TruncateToInt32(3.9), 3);
    EXPECT_EQ(TruncateToInt32(-3.9), -3);
    EXPECT_EQ(TruncateToInt32(2147483647.5), 2147483647);
    EXPECT_EQ(TruncateToInt32(2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TruncateToInt32(std::nan("")), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace tavrix
