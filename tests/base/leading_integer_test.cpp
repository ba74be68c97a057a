#include "base/leading_integer.h"

#include <gtest/gtest.h>

#include <climits>

namespace tavrix {
namespace {

TEST(LeadingIntegerTest, ReadsAsAtoiAndSaturates) {
    struct Case {
        const char* text;
        long long wide;
        std::int32_t narrow;
    } cases[] = {
        {"42abc", 42, 42},
        {" \t\r\n\v\f-17,3", -17, -17},
        {"+8", 8, 8},
        {"", 0, 0},
        {"- 5", 0, 0},
        {"x12", 0, 0},
        {"2147483648", 2147483648LL, INT32_MAX},
        {"-2147483649", -2147483649LL, INT32_MIN},
        {"99999999999999999999", LLONG_MAX, INT32_MAX},
        {"-99999999999999999999", -LLONG_MAX, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadLeadingInt64(c.text), c.wide);
        EXPECT_EQ(ReadLeadingInt(c.text), c.narrow);
    }
}

}  // namespace
}  // namespace tavrix
