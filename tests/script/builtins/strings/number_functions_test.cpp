// Hexadecimal text, rounding, shifts and truncation at their edges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "script/builtins/number_functions.h"

namespace tavrix {
namespace {

TEST(HexTest, LowestDigitsHighestFirst) {
    struct Case {
        std::uint32_t value;
        std::int32_t length;
        const char* text;  // nullptr: refused
        bool fits;
    } cases[] = {{255, 4, "00FF", true},
                 {4096, 2, "00", false},
                 {0xFFFFFFFF, 8, "FFFFFFFF", true},
                 {0xABCDEF12, 8, "ABCDEF12", true},
                 {0x12345, 3, "345", false},
                 {0, 0, "", true},
                 {1, 0, "", false},
                 {1, 9, nullptr, false},
                 {1, -1, nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << ", " << c.length);
        std::optional<HexDigits> hex = HexText(c.value, c.length);
        ASSERT_EQ(hex.has_value(), c.text != nullptr);
        if (!hex) continue;
        EXPECT_EQ(hex->text, c.text);
        EXPECT_EQ(hex->fits, c.fits);
    }
}

TEST(RoundTest, HalvesAwayFromZero) {
    struct Case {
        double x;
        std::int32_t digits;
        double expected;
    } cases[] = {{2.5, 0, 3},           {-2.5, 0, -3},
                 {1234.5678, -2, 1200}, {1234.5678, 2, 1234.57},
                 {-0.4, 0, -0.0},       {1.5, 400, 1.5},
                 {1e300, 100, 1e300},   {123.0, -400, 0},
                 {0.0, 2147483647, 0},  {5.0, -2147483647 - 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.digits);
        EXPECT_DOUBLE_EQ(RoundTo(c.x, c.digits), c.expected);
    }
    EXPECT_TRUE(std::isinf(RoundTo(std::numeric_limits<double>::infinity(), 2)));
    // Scripts compare with =, so the usual cases must be exact in every build.
    EXPECT_EQ(RoundTo(1234.5678, -2), 1200.0);
    EXPECT_EQ(RoundTo(1234.5678, 2), 1234.57);
}

TEST(BitShiftTest, RightArithmeticLeftByNegativeShift) {
    struct Case {
        std::int32_t value, shift, expected;
    } cases[] = {{1, -4, 16},         {-16, 2, -4}, {-1, 31, -1},      {8, 32, 8},         {8, 33, 4},
                 {1, -31, INT32_MIN}, {1, -32, 1},  {3, INT32_MIN, 3}, {INT32_MIN, 31, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << ", " << c.shift);
        EXPECT_EQ(BitShift(c.value, c.shift), c.expected);
    }
}

TEST(TruncateTest, TowardZeroWithin64Bits) {
    EXPECT_EQ(TruncateToInt64(3.9), 3);
    EXPECT_EQ(TruncateToInt64(-3.9), -3);
    EXPECT_EQ(TruncateToInt64(4294967296.5), 4294967296);
    EXPECT_EQ(TruncateToInt64(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(TruncateToInt64(1e19), INT64_MIN);
    EXPECT_EQ(TruncateToInt64(std::nan("")), INT64_MIN);
}

TEST(DrawTest, FractionStaysBelowOne) {
    EXPECT_EQ(DrawFraction(0), 0.0);
    EXPECT_EQ(DrawFraction(2147483648u), 0.5);
    EXPECT_LT(DrawFraction(0xFFFFFFFFu), 1.0);
}

}  // namespace
}  // namespace tavrix
