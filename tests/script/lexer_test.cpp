#include <gtest/gtest.h>

#include "script/builtin_table.h"
#include "script/lexer.h"

namespace tavrix {
namespace {

// A compact picture of a token list: kind codes with values, e.g. "L:1.2 L:0.3 E".
std::string Picture(const TokenList& tokens) {
    std::string out;
    for (std::size_t i = 0; i < tokens.Count(); ++i) {
        const ScriptToken& t = tokens[i];
        if (!out.empty()) out += ' ';
        switch (t.kind) {
            case TokenKind::Keyword:
                out += "K:" + std::string(kKeywordNames[t.index()]);
                break;
            case TokenKind::Builtin:
                out += "B:" + std::string(kBuiltinTable[t.index()].name);
                break;
            case TokenKind::Literal:
                out += (t.value.IsString() ? "S:" : "L:") + t.value.AsText();
                break;
            case TokenKind::Variable:
                out += "$" + t.name();
                break;
            case TokenKind::Macro:
                out += "@" + t.name();
                break;
            case TokenKind::UserFunction:
                out += "U:" + t.name();
                break;
            case TokenKind::EndOfLine:
                out += "E@" + std::to_string(t.column);
                break;
            default:
                out += "#" + std::to_string(static_cast<int>(t.kind));
                break;
        }
    }
    return out;
}

struct LexCase {
    const char* name;
    const char* line;
    const char* tokens;  // the picture, or the error as "!message@column"
};

class LexerTest : public testing::TestWithParam<LexCase> {};

TEST_P(LexerTest, Tokenizes) {
    TokenList tokens;
    LexSettings settings;
    std::optional<LexError> error = TokenizeLine(GetParam().line, tokens, settings);
    std::string got =
        error ? "!" + std::to_string(error->message) + "@" + std::to_string(error->column) : Picture(tokens);
    EXPECT_EQ(got, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LexerTest,
    testing::Values(
        LexCase{"KeywordsAnyCase", "endif EndIf ENDIF", "K:ENDIF K:ENDIF K:ENDIF E@17"},
        LexCase{"BuiltinName", "mouseclick", "B:MOUSECLICK E@10"},
        LexCase{"VariablesKeepCase", "$count $COUNT", "$count $COUNT E@13"},
        LexCase{"LoneDot", ".", "L:0 E@1"}, LexCase{"TwoNumbers", "1.2.3", "L:1.2 L:0.3 E@5"},
        LexCase{"TrailingDot", "5.", "L:5 E@2"}, LexCase{"BareExponent", "1e", "!6@0"},
        LexCase{"SignedExponentWithoutDigits", "x 1e+", "!6@2"},
        LexCase{"Exponent", "1.5e-3", "L:0.0015 E@6"}, LexCase{"HexWithoutDigits", "0x", "L:0 E@2"},
        LexCase{"HexAllOnes", "0xFFFFFFFF", "L:-1 E@10"}, LexCase{"HexTooLong", "0x123456789", "!6@0"},
        LexCase{"SingleQuotesDoubled", "'It''s'", "S:It's E@7"},
        LexCase{"OtherQuoteIsText", "\"a'b\"", "S:a'b E@5"}, LexCase{"MissingQuote", "$a = \"abc", "!55@5"},
        LexCase{"LoneDollar", "$", "!56@0"}, LexCase{"DollarSpace", "x = $ a", "!56@4"},
        LexCase{"CommentAfterCode", "x = 1 ; note", "U:X #3 L:1 E@6"},
        LexCase{"CommentOnly", "; all of it", "E@0"},
        LexCase{"UnderscoreWord", "MOUSEMOVE(1, 2) _", "B:MOUSEMOVE #9 L:1 #18 L:2 #10 U:_ E@17"},
        LexCase{"HighByte", "$a = \xE9", "!6@5"}, LexCase{"HighByteInString", "\"\xE9\"", "S:\xE9 E@3"},
        LexCase{"TwoCharOperators", "<> <= >= ==", "#6 #8 #7 #23 E@11"},
        LexCase{"EqualThenLess", "=<", "#3 #5 E@2"}, LexCase{"Colon", "Comment: x", "!6@7"},
        LexCase{"Macro", "@sec", "@sec E@4"}),
    [](const testing::TestParamInfo<LexCase>& info) { return info.param.name; });

TEST(LexerEnvironmentTest, ExpandsPercentNamesWhenAsked) {
    LexSettings settings;
    settings.expandEnvStrings = true;
    settings.environment = [](const std::string& name) -> std::optional<std::string> {
        if (name == "HOME") return std::string("/home/u");
        return std::nullopt;
    };
    TokenList tokens;
    ASSERT_FALSE(TokenizeLine("\"%HOME%/x 100%% %NOPE% %HOME\"", tokens, settings));
    EXPECT_EQ(tokens[0].value.AsText(), "/home/u/x 100%  /home/u");
    ASSERT_FALSE(TokenizeLine("\"end%\"", tokens, settings));
    EXPECT_EQ(tokens[0].value.AsText(), "end");
}

// Literals, names and words hold at most 4095 characters; a longer one is cut, but the scan still resumes
// after its last character, so the rest of the line is read as written and not as a stray new token.
TEST(LexerLimitTest, LongTextsAreCutWithoutLosingTheirPlace) {
    const std::string longText(5000, 'a');
    struct Case {
        const char* name;
        std::string line;
        std::string first;  // the first token's picture
    };
    const Case cases[] = {
        {"DoubleQuoted", "\"" + longText + "\" & 1", "S:" + longText.substr(0, 4095)},
        {"SingleQuoted", "'" + longText + "' & 1", "S:" + longText.substr(0, 4095)},
        {"Variable", "$" + longText + " & 1", "$" + longText.substr(0, 4095)},
        {"Word", longText + " & 1", "U:" + std::string(4095, 'A')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TokenList tokens;
        ASSERT_FALSE(TokenizeLine(c.line, tokens, LexSettings()));
        EXPECT_EQ(Picture(tokens), c.first + " #19 L:1 E@" + std::to_string(c.line.size()));
    }
}

TEST(LexerLimitTest, EnvironmentExpansionStopsAt4095Characters) {
    LexSettings settings;
    settings.expandEnvStrings = true;
    settings.environment = [](const std::string&) -> std::optional<std::string> {
        return std::string(3000, 'v');
    };
    TokenList tokens;
    ASSERT_FALSE(TokenizeLine("\"%A%%B%%C%\" & 1", tokens, settings));
    EXPECT_EQ(tokens[0].value.AsText(), std::string(4095, 'v'));
    EXPECT_TRUE(tokens[3].Is(TokenKind::EndOfLine));
}

TEST(LexerEndTest, ReadingPastTheEndGivesEndOfLine) {
    TokenList tokens;
    ASSERT_TRUE(TokenizeLine("$", tokens, LexSettings()));
    EXPECT_EQ(tokens.Count(), 0u);
    EXPECT_TRUE(tokens[5].Is(TokenKind::EndOfLine));
}

}  // namespace
}  // namespace tavrix
