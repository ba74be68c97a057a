#include "base/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrix {
namespace {

TEST(AsciiCaseTest, FoldsOnlyTheAsciiLetters) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"[Script]", "[SCRIPT]", true},
        {"ComboBox", "combobox", true},
        {"", "", true},
        {"abc", "abcd", false},
        {"\xe9", "\xc9", false},
        {"@", "`", false},
        {"[", "{", false},
        {"Z", "z", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.equal);
        EXPECT_EQ(CompareIgnoringAsciiCase(c.a, c.b) == 0, c.equal);
    }
    EXPECT_TRUE(StartsWithIgnoringAsciiCase("classname=Edit", "CLASSNAME="));
    EXPECT_FALSE(StartsWithIgnoringAsciiCase("class", "CLASSNAME="));
    EXPECT_TRUE(StartsWithIgnoringAsciiCase("anything", ""));
}

// Letters are folded to small letters before the bytes are compared, so the ASCII signs between the two
// alphabets sort before every letter; a shorter text that starts the other sorts first.
TEST(AsciiCaseTest, OrdersLikeBytesWithSmallLetters) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"_", "a", -1}, {"A", "_", 1}, {"abc", "ABD", -1}, {"b", "A", 1},
        {"ab", "A", 1}, {"", "a", -1}, {"\xe9", "z", 1},   {"Zoo", "zoo", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(CompareIgnoringAsciiCase(c.a, c.b), c.order);
        EXPECT_EQ(CompareIgnoringAsciiCase(c.b, c.a), -c.order);
    }
}

}  // namespace
}  // namespace tavrix
