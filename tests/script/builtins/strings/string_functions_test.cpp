// The string algorithms on their own: every count and position a script may pass, including huge and
// negative ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "base/code_page_1252.h"
#include "script/builtins/string_functions.h"

namespace tavrix {
namespace {

constexpr std::int64_t kHuge = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::min();

struct SliceCase {
    const char* name;
    std::string (*slice)(const std::string&, std::int64_t);
    std::int64_t n;
    const char* expected;
};

class SliceTest : public testing::TestWithParam<SliceCase> {};

TEST_P(SliceTest, CutsAsCountsSay) {
    EXPECT_EQ(GetParam().slice("abcdef", GetParam().n), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SliceTest,
    testing::Values(
        SliceCase{"LeftSome", TextLeft, 2, "ab"}, SliceCase{"LeftAll", TextLeft, 6, "abcdef"},
        SliceCase{"LeftHuge", TextLeft, kHuge, "abcdef"}, SliceCase{"LeftZero", TextLeft, 0, ""},
        SliceCase{"LeftNegative", TextLeft, kMost, ""}, SliceCase{"RightSome", TextRight, 2, "ef"},
        SliceCase{"RightHuge", TextRight, kHuge, "abcdef"}, SliceCase{"RightNegative", TextRight, -1, ""},
        SliceCase{"TrimLeftSome", TextTrimLeft, 2, "cdef"},
        SliceCase{"TrimLeftNone", TextTrimLeft, 0, "abcdef"}, SliceCase{"TrimLeftAll", TextTrimLeft, 6, ""},
        SliceCase{"TrimLeftHuge", TextTrimLeft, kHuge, ""},
        SliceCase{"TrimLeftNegative", TextTrimLeft, -3, ""},
        SliceCase{"TrimRightSome", TextTrimRight, 2, "abcd"}, SliceCase{"TrimRightAll", TextTrimRight, 7, ""},
        SliceCase{"TrimRightNegative", TextTrimRight, kMost, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MidTest, TakesCountFromStart) {
    struct Case {
        std::int64_t start, count;
        const char* expected;
    } cases[] = {{2, 3, "bcd"},        {5, 10, "ef"},      {0, 2, ""},     {6, 1, "f"}, {7, 1, ""},
                 {1, kHuge, "abcdef"}, {kHuge, kHuge, ""}, {kMost, 3, ""}, {2, 0, ""},  {2, kMost, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ", " << c.count);
        EXPECT_EQ(TextMid("abcdef", c.start, c.count), c.expected);
    }
}

struct FindCase {
    const char* name;
    const char* s;
    const char* sub;
    bool caseSensitive;
    std::int64_t occurrence;
    std::size_t expected;
};

class FindTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTest, FindsTheOccurrence) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindOccurrence(c.s, c.sub, c.caseSensitive, c.occurrence), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Occurrences, FindTest,
                         testing::Values(FindCase{"OverlappingSecond", "aaaa", "aa", false, 2, 2},
                                         FindCase{"OverlappingThird", "aaaa", "aa", false, 3, 3},
                                         FindCase{"NotEnoughMatches", "aaaa", "aa", false, 4, 0},
                                         FindCase{"IgnoresCaseByDefault", "abcabc", "B", false, 1, 2},
                                         FindCase{"CaseSensitiveMisses", "abcabc", "B", true, 1, 0},
                                         FindCase{"AccentedLettersFold", "x\xe9t\xe9", "\xc9T", false, 1, 2},
                                         FindCase{"LastFromTheRight", "abcabc", "b", false, -1, 5},
                                         FindCase{"SecondFromTheRight", "abcabc", "b", false, -2, 2},
                                         FindCase{"OverlappingFromTheRight", "aaaa", "aa", false, -2, 2},
                                         FindCase{"TooFewFromTheRight", "abcabc", "b", false, -3, 0},
                                         FindCase{"MatchAtTheStartFromTheRight", "abc", "a", false, -1, 1},
                                         FindCase{"HugeOccurrence", "abcabc", "b", false, kHuge, 0},
                                         FindCase{"MostNegativeOccurrence", "abcabc", "b", false, kMost, 0},
                                         FindCase{"OccurrenceZero", "abc", "a", false, 0, 0},
                                         FindCase{"SubLongerThanText", "ab", "abc", false, 1, 0},
                                         FindCase{"EmptySub", "abc", "", false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReplaceCase {
    const char* name;
    const char* s;
    const char* find;
    const char* replacement;
    std::int64_t count;
    bool caseSensitive;
    const char* expected;
};

class ReplaceTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTest, ReplacesMatches) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(ReplaceText(c.s, c.find, c.replacement, c.count, c.caseSensitive).value_or("<refused>"),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Replacements, ReplaceTest,
    testing::Values(ReplaceCase{"AllIgnoringCase", "aXbxc", "x", "-", 0, false, "a-b-c"},
                    ReplaceCase{"CountOne", "aXbxc", "x", "-", 1, false, "a-bxc"},
                    ReplaceCase{"CaseSensitive", "aXbxc", "x", "-", 0, true, "aXb-c"},
                    ReplaceCase{"NegativeCountMeansAll", "xxx", "x", "y", -5, false, "yyy"},
                    ReplaceCase{"ReplacementNotRescanned", "aa", "a", "aa", 0, false, "aaaa"},
                    ReplaceCase{"MatchesDoNotOverlap", "aaa", "aa", "b", 0, false, "ba"},
                    ReplaceCase{"EmptyFindLeavesText", "abc", "", "x", 0, false, "abc"},
                    ReplaceCase{"NoMatch", "abc", "z", "x", 0, false, "abc"},
                    ReplaceCase{"KeepsOriginalCaseAroundMatches", "\xc9t\xe9", "\xe9", "e", 0, false, "ete"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceLimitTest, ResultAboveTheLimitIsRefused) {
    EXPECT_FALSE(ReplaceText(std::string(100, 'a'), "a", std::string(100, 'b'), 0, true, 5000).has_value());
    EXPECT_EQ(ReplaceText(std::string(10, 'a'), "a", "bb", 0, true, 20).value_or("<refused>"),
              std::string(20, 'b'));
}

// More matches than the places kept from the search: the rest are found again while building, in order,
// with and without a count and with case folding.
TEST(ReplaceManyTest, EveryMatchBeyondTheKeptPlaces) {
    std::string text, upper;
    for (int i = 0; i < 100000; ++i) {
        text += (i % 3 == 0 ? "aB" : "ab") + std::to_string(i % 10);
        upper += "X" + std::to_string(i % 10);
    }
    EXPECT_EQ(ReplaceText(text, "AB", "X", 0, false).value_or("<refused>"), upper);
    const std::string cut = ReplaceText(text, "ab", "X", 90000, false).value_or("<refused>");
    EXPECT_EQ(cut.substr(0, 90000 * 2), upper.substr(0, 90000 * 2));
    EXPECT_EQ(cut.substr(90000 * 2), text.substr(90000 * 3));
    const std::string exact = ReplaceText(text, "aB", "X", 0, true).value_or("<refused>");
    EXPECT_EQ(std::count(exact.begin(), exact.end(), 'X'), 33334);
    EXPECT_EQ(exact.size(), text.size() - 33334);
}

TEST(SplitTest, PiecesBetweenDelimiters) {
    struct Case {
        const char* s;
        const char* delimiters;
        std::vector<std::string> expected;  // empty: nothing to split
    } cases[] = {{"a,,b", ",", {"a", "", "b"}},
                 {"abc", "", {"a", "b", "c"}},
                 {"abc", ",", {}},
                 {"", ",", {}},
                 {"", "", {}},
                 {"a;b,c", ",;", {"a", "b", "c"}},
                 {",", ",", {"", ""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.s << "' by '" << c.delimiters << "'");
        auto pieces = SplitText(c.s, c.delimiters);
        EXPECT_EQ(pieces.value_or(std::vector<std::string>{}), c.expected);
        EXPECT_EQ(pieces.has_value(), !c.expected.empty());
    }
}

TEST(StripTest, WhiteSpaceByFlags) {
    struct Case {
        std::int32_t flags;
        const char* expected;
    } cases[] = {{0, " \t a  \t b \n"},
                 {1, "a  \t b \n"},
                 {2, " \t a  \t b"},
                 {3, "a  \t b"},
                 {4, " a b "},
                 {7, "a b"},
                 {8, "ab"},
                 {15, "ab"},
                 {-1, "ab"},
                 {16, " \t a  \t b \n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(StripWhiteSpace(" \t a  \t b \n", c.flags), c.expected);
    }
}

TEST(LineEndTest, CarriageReturnsRemovedAndAdded) {
    EXPECT_EQ(StripCarriageReturns("a\r\nb\rc\r"), "a\nbc");
    EXPECT_EQ(AddCarriageReturns("a\nb\n\n"), "a\r\nb\r\n\r\n");
    EXPECT_EQ(AddCarriageReturns("a\r\nb"), "a\r\r\nb");
}

TEST(TextTestsTest, NumbersAsWholeTexts) {
    struct Case {
        const char* s;
        bool isFloat, isInt;
    } cases[] = {{"1.", true, false}, {".5", true, false},     {"-0.25", true, false}, {"+3.0", true, false},
                 {"1", false, true},  {"-12", false, true},    {"+7", false, true},    {"1e5", false, false},
                 {".", false, false}, {"+.", false, false},    {"-.", false, false},   {"", false, false},
                 {"+", false, false}, {"1.2.3", false, false}, {" 1", false, false},   {"1 ", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.s + "'");
        EXPECT_EQ(IsFloatText(c.s), c.isFloat);
        EXPECT_EQ(IsIntText(c.s), c.isInt);
    }
}

TEST(TextTestsTest, EveryCharacterMustPass) {
    EXPECT_TRUE(AllChars("", IsDigitChar));
    EXPECT_TRUE(AllChars("0123456789", IsDigitChar));
    EXPECT_FALSE(AllChars("12a", IsDigitChar));
    EXPECT_TRUE(AllChars("09afAF", IsHexDigitChar));
    EXPECT_FALSE(AllChars("0g", IsHexDigitChar));
    EXPECT_TRUE(AllChars(" \t\n\v\f\r", IsSpaceChar));
    EXPECT_FALSE(AllChars(" \xa0", IsSpaceChar));
    EXPECT_TRUE(AllChars("\x7f abc", IsAsciiChar));
    EXPECT_FALSE(AllChars("abc\x80", IsAsciiChar));
}

TEST(CodePageTest, LowerAndUpperCaseAreInverse) {
    EXPECT_EQ(LowerCase1252("ABC \xc0\xc9\xde\x8a\x8c\x8e\x9f \xd7\xdf"),
              "abc \xe0\xe9\xfe\x9a\x9c\x9e\xff \xd7\xdf");
    for (int b = 0; b < 256; ++b) {
        char c = static_cast<char>(b);
        SCOPED_TRACE(b);
        if (IsUpper1252(c)) {
            EXPECT_TRUE(IsLower1252(LowerChar1252(c)));
        }
        EXPECT_FALSE(IsUpper1252(c) && IsLower1252(c));
        if (IsUpper1252(c) || IsLower1252(c)) {
            EXPECT_TRUE(IsAlpha1252(c));
        }
    }
}

TEST(CodePageTest, LetterClasses) {
    struct Case {
        char c;
        bool alpha, lower, upper;
    } cases[] = {{'a', true, true, false},     {'Z', true, false, true},      {'5', false, false, false},
                 {'\xe9', true, true, false},  {'\xc9', true, false, true},   {'\xdf', true, true, false},
                 {'\xaa', true, false, false}, {'\xd7', false, false, false}, {'\xf7', false, false, false},
                 {'\x8a', true, false, true},  {'\x83', true, true, false},   {'\x80', false, false, false},
                 {'_', false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
        EXPECT_EQ(IsAlpha1252(c.c), c.alpha);
        EXPECT_EQ(IsLower1252(c.c), c.lower);
        EXPECT_EQ(IsUpper1252(c.c), c.upper);
        EXPECT_EQ(IsAlphaNumeric1252(c.c), c.alpha || (c.c >= '0' && c.c <= '9'));
    }
}

}  // namespace
}  // namespace tavrix
