// INI text rules and the splitting of command lines: portable code, the same on every backend.
#include <gtest/gtest.h>

#include "platform/command_line.h"
#include "platform/ini_file.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

struct LookupCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

class IniLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookupTest, ReadsAsTheProfileFunctionsDo) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(IniLookup(c.text, c.section, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniLookupTest,
    ::testing::Values(LookupCase{"Plain", "[s]\r\nk=v\r\n", "s", "k", "v"},
                      LookupCase{"CaseAndBlanks", "  [ Sec ]\n  Key  =  some value  \n", "sEC", "KEY",
                                 "some value"},
                      LookupCase{"QuotesStripped", "[s]\nk=\"  padded  \"\n", "s", "k", "  padded  "},
                      LookupCase{"SingleQuotes", "[s]\nk='x'\n", "s", "k", "x"},
                      LookupCase{"UnmatchedQuotesKept", "[s]\nk=\"x'\n", "s", "k", "\"x'"},
                      LookupCase{"FirstKeyWins", "[s]\nk=1\nk=2\n", "s", "k", "1"},
                      LookupCase{"LaterSectionOfSameName", "[s]\na=1\n[t]\nk=0\n[S]\nk=2\n", "s", "k", "2"},
                      LookupCase{"OtherSectionIgnored", "[t]\nk=1\n", "s", "k", std::nullopt},
                      LookupCase{"CommentIsNoKey", "[s]\n;k=1\n", "s", ";k", std::nullopt},
                      LookupCase{"NoSectionNoKey", "k=1\n", "s", "k", std::nullopt},
                      LookupCase{"EmptyValue", "[s]\nk=\n", "s", "k", ""},
                      LookupCase{"EqualsInValue", "[s]\nk=a=b\n", "s", "k", "a=b"},
                      LookupCase{"LoneCarriageReturnEndsNothing", "[s]\nk=v\r", "s", "k", "v"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniWriteTest, WritingChangesOnlyTheLineItMust) {
    std::string text = "; header\r\n[One]\r\na=1\r\n\r\n[Two]\r\nb=2\r\n";
    EXPECT_EQ(IniWithValue(text, "one", "A", "9"), "; header\r\n[One]\r\na=9\r\n\r\n[Two]\r\nb=2\r\n");
    EXPECT_EQ(IniWithValue(text, "One", "c", "3"), "; header\r\n[One]\r\na=1\r\nc=3\r\n\r\n[Two]\r\nb=2\r\n");
    EXPECT_EQ(IniWithValue(text, "Three", "d", "4"), text + "\r\n[Three]\r\nd=4\r\n");
    EXPECT_EQ(IniWithValue("", "S", "k", "v"), "[S]\r\nk=v\r\n");
    EXPECT_EQ(IniWithValue("[S]\nk=1", "S", "j", "2"), "[S]\nk=1\nj=2\n");
    EXPECT_EQ(IniWithoutKey(text, "ONE", "a"), "; header\r\n[One]\r\n\r\n[Two]\r\nb=2\r\n");
    EXPECT_EQ(IniWithoutKey(text, "One", "zz"), text);
}

TEST(IniWriteTest, FilesRoundTripAndUnsafeTextIsRefused) {
    test::TempFolder folder;
    test::RealFiles files;
    std::string path = folder.Join("settings.ini");
    EXPECT_EQ(IniRead(files, path, "s", "k", "fallback  "), "fallback");
    ASSERT_TRUE(IniWrite(files, path, "s", "k", "value"));
    ASSERT_TRUE(IniWrite(files, path, "s", "other", "x"));
    EXPECT_EQ(IniRead(files, path, "S", "K", "d"), "value");
    EXPECT_TRUE(IniDelete(files, path, "s", "k"));
    EXPECT_EQ(IniRead(files, path, "s", "k", "gone"), "gone");
    EXPECT_EQ(test::ReadBytes(path), "[s]\r\nother=x\r\n");
    EXPECT_FALSE(IniWrite(files, path, "s", "k", "two\r\n[injected]"));
    EXPECT_FALSE(IniWrite(files, path, "s", "a=b", "v"));
    EXPECT_FALSE(IniWrite(files, path, "s]", "k", "v"));
    EXPECT_FALSE(IniWrite(files, folder.Join("no\\such\\f.ini"), "s", "k", "v"));
    EXPECT_FALSE(IniWrite(files, folder.path(), "s", "k", "v"));
    EXPECT_EQ(test::ReadBytes(path), "[s]\r\nother=x\r\n");
    std::string big(70000, 'x');
    ASSERT_TRUE(IniWrite(files, path, "s", "big", big));
    EXPECT_EQ(IniRead(files, path, "s", "big", "").size(), kIniMaxValue);
}

struct SplitCase {
    const char* name;
    const char* line;
    std::vector<std::string> parts;
};

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, FollowsTheWindowsRuntimeRules) {
    EXPECT_EQ(SplitCommandLine(GetParam().line), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    ::testing::Values(SplitCase{"Empty", "   ", {}}, SplitCase{"ProgramOnly", "prog", {"prog"}},
                      SplitCase{"QuotedProgram", "\"C:\\My Apps\\p.exe\" a", {"C:\\My Apps\\p.exe", "a"}},
                      SplitCase{"ProgramKeepsBackslashes", "C:\\dir\\p.exe", {"C:\\dir\\p.exe"}},
                      SplitCase{"Blanks", "p  a\tb ", {"p", "a", "b"}},
                      SplitCase{"QuotedArgument", "p \"a b\" c", {"p", "a b", "c"}},
                      SplitCase{"EscapedQuote", "p a\\\"b", {"p", "a\"b"}},
                      SplitCase{"EvenBackslashes", "p \"a\\\\\" b", {"p", "a\\", "b"}},
                      SplitCase{"PlainBackslashes", "p a\\\\b", {"p", "a\\\\b"}},
                      SplitCase{"DoubledQuoteInside", "p \"a\"\"b\"", {"p", "a\"b"}},
                      SplitCase{"EmptyQuoted", "p \"\" x", {"p", "", "x"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrix
