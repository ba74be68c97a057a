#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "script/expression_table.h"

namespace tavrix {
namespace {

TEST(ActionTableTest, CellsFollowThePrecedenceLevels) {
    auto at = [](Op top, Op in) { return kActionTable[static_cast<int>(top)][static_cast<int>(in)]; };
    EXPECT_EQ(at(Op::Plus, Op::Multiply), Action::Shift);
    EXPECT_EQ(at(Op::Multiply, Op::Plus), Action::Reduce);
    EXPECT_EQ(at(Op::Plus, Op::Minus), Action::Reduce);    // left-associative
    EXPECT_EQ(at(Op::Power, Op::Power), Action::Reduce);   // left-associative too
    EXPECT_EQ(at(Op::Negate, Op::Power), Action::Reduce);  // prefix binds one operand
    EXPECT_EQ(at(Op::Power, Op::Negate), Action::Shift);
    EXPECT_EQ(at(Op::And, Op::Or), Action::Reduce);  // no precedence between them
    EXPECT_EQ(at(Op::Equal, Op::Concat), Action::Shift);
    EXPECT_EQ(at(Op::End, Op::Close), Action::ErrorUnbalanced);
    EXPECT_EQ(at(Op::Open, Op::End), Action::ErrorMissingRight);
    EXPECT_EQ(at(Op::End, Op::End), Action::Accept);
    EXPECT_EQ(at(Op::Open, Op::Plus), Action::Shift);
    EXPECT_EQ(at(Op::Plus, Op::Close), Action::Close);
    EXPECT_EQ(at(Op::Close, Op::Open), Action::ErrorMissingOperator);
}

struct ExpressionCase {
    const char* name;
    const char* expression;
    const char* value;
};

class ExpressionValueTest : public testing::TestWithParam<ExpressionCase> {};

TEST_P(ExpressionValueTest, Evaluates) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({std::string("$r = ") + GetParam().expression}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("r"), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, ExpressionValueTest,
    testing::Values(
        ExpressionCase{"Precedence", "2 + 3 * 4", "14"}, ExpressionCase{"Brackets", "(2 + 3) * 4", "20"},
        ExpressionCase{"PowerLeftAssociative", "2 ^ 3 ^ 2", "64"},
        ExpressionCase{"NegateBindsFirst", "-2 ^ 2", "1.#QNAN"},
        ExpressionCase{"NegatedPower", "-(2 ^ 2)", "-4"}, ExpressionCase{"NegativeExponent", "2 ^ -1", "0.5"},
        ExpressionCase{"PlusBeforeConcat", "1 + 2 & 3", "33"},
        ExpressionCase{"ConcatAfterPlus", "1 & 2 + 3", "15"}, ExpressionCase{"ChainedLess", "1 < 2 < 3", "1"},
        ExpressionCase{"NotBindsFirst", "Not 1 + 1", "1"},
        ExpressionCase{"AndOrLeftToRight", "1 Or 0 And 0", "0"},
        ExpressionCase{"EqualIsComparison", "3 = 3.0", "1"},
        ExpressionCase{"NotEqualText", "'a' <> 'A'", "0"}, ExpressionCase{"StrictText", "'a' == 'A'", "0"},
        ExpressionCase{"LessEqual", "2 <= 2", "1"}, ExpressionCase{"MinusAfterClose", "(5) - 2", "3"},
        ExpressionCase{"DoubleNegate", "- -3", "3"}, ExpressionCase{"DivideByZero", "-1 / 0", "-1.#INF"},
        ExpressionCase{"ZeroByZero", "0 / 0", "1.#QNAN"}, ExpressionCase{"Macro", "@SW_SHOWMAXIMIZED", "3"},
        ExpressionCase{"HexLiteral", "0x10 + 1", "17"}),
    [](const testing::TestParamInfo<ExpressionCase>& info) { return info.param.name; });

struct ErrorCase {
    const char* name;
    const char* line;
    const char* box;  // the text after "Line 1:\n\n"
};

class ExpressionErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ExpressionErrorTest, ReportsAtTheExpressionStart) {
    test::EngineHarness h;
    h.Run({GetParam().line});
    EXPECT_EQ(h.OnlyBoxText(), std::string("Line 1:\n\n") + GetParam().box);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, "Internal Error");
    EXPECT_EQ(h.engine.state, EngineState::Stopping);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ExpressionErrorTest,
    testing::Values(
        ErrorCase{"LeadingPlus", "$a = +5", "$a = +5\n$a = ^ ERROR\n\nError: Error in expression."},
        ErrorCase{"TwoOperands", "$a = 5 6", "$a = 5 6\n$a = ^ ERROR\n\nError: Error in expression."},
        ErrorCase{"MissingRight", "$a = ( 1",
                  "$a = ( 1\n$a = ^ ERROR\n\nError: Missing right bracket ')' in expression."},
        ErrorCase{"Unbalanced", "$a = 1 )",
                  "$a = 1 )\n$a = ^ ERROR\n\nError: Unbalanced brackets in expression."},
        ErrorCase{"SkipWithOpenBracket", "$a = 1 Or (2",
                  "$a = 1 Or (2\n$a = ^ ERROR\n\nError: Error in expression."},
        ErrorCase{"UnknownMacro", "$a = 1 + @nothing",
                  "$a = 1 + @nothing\n$a = 1 + ^ ERROR\n\nError: Unknown macro."},
        ErrorCase{"Undeclared", "$a = $b",
                  "$a = $b\n$a = ^ ERROR\n\nError: Variable used without being declared."}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(ShortCircuitTest, SkippedOperandsMakeNoCalls) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$calls = 0", "$x = 0", "$r1 = $x And F()", "$x = 1", "$r2 = $x Or F()",
                       "$r3 = $x And F()", "Func F()", "$calls = $calls + 1", "Return 7", "EndFunc"}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("r1"), "0");
    EXPECT_EQ(h.Global("r2"), "1");
    EXPECT_EQ(h.Global("r3"), "1");
    EXPECT_EQ(h.Global("calls"), "1");
}

TEST(ShortCircuitTest, SkipInsideASubscriptRunsToTheEndOfTheLine) {
    test::EngineHarness h;
    h.Run({"Dim $a[3]", "$r = $a[1 Or 2]"});
    EXPECT_EQ(h.OnlyBoxText(),
              "Line 2:\n\n$r = $a[1 Or 2]\n$r = $a[1 Or 2^ ERROR\n\nError: Array variable subscript badly "
              "formatted.");
}

// Runs `lines`, then each expression as it stands and inside brackets, which always takes the full
// evaluator; both must give the same value.
void ExpectBothWaysAlike(std::vector<std::string> lines, const std::vector<std::string>& expressions) {
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        lines.push_back("$n" + std::to_string(i) + " = " + expressions[i]);
        lines.push_back("$f" + std::to_string(i) + " = (" + expressions[i] + ")");
    }
    test::EngineHarness h;
    ASSERT_TRUE(h.Run(lines));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    for (std::size_t i = 0; i < expressions.size(); ++i)
        EXPECT_EQ(h.Global("n" + std::to_string(i)), h.Global("f" + std::to_string(i))) << expressions[i];
}

// Expressions of Numbers alone are worked out on doubles; an expression opening with a bracket always takes
// the full evaluator. Every mix of operands (negative, zero, fractional, huge) and operators must give the
// same value both ways, or a loop would compute something else from the same line than a bracketed copy of
// it.
TEST(NumbersOnlyTest, AgreesWithTheFullEvaluator) {
    const std::vector<std::string> operands{"$a", "$b", "$z", "0.5", "$big"};
    const std::vector<std::string> operators{"+", "-", "*", "/", "<", ">", "<=", ">=", "<>", "="};
    const std::vector<std::string> lines{"$a = 7", "$b = -2.5", "$z = 0", "$big = 1e308"};
    std::vector<std::string> expressions;
    for (const std::string& x : operands)
        for (const std::string& f : operators)
            for (const std::string& y : operands)
                for (const std::string& g : operators)
                    expressions.push_back(x + " " + f + " " + y + " " + g + " " + x);
    ExpectBothWaysAlike(lines, expressions);
}

// A view of a call's arguments shares the tokens of its line but ends where the line goes on: what an
// expression's first token keeps about the expression must hold for the list it is read in, whichever of the
// line and its views is read first.
TEST(NumbersOnlyTest, ViewsAndTheirLineKeepTheirOwnEnds) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$a = 4"}));
    struct Reading {
        const char* name;
        std::size_t begin, end;  // end 0: the line from `begin` on
        const char* value;       // null: the expression is an error
    };
    std::vector<Reading> readings{{"line", 0, 0, nullptr},
                                  {"up to the bracket", 0, 5, "6"},
                                  {"up to the product", 0, 3, "5"},
                                  {"first operand", 0, 1, "4"},
                                  {"from the second operand", 2, 0, nullptr}};
    std::vector<std::size_t> order{0, 1, 2, 3, 4};
    do {
        TokenList line;
        ASSERT_FALSE(h.engine.Tokenize("$a + 1 * 2) - $a", line));
        std::vector<TokenList> lists;
        for (const Reading& r : readings)
            lists.push_back(r.end == 0 ? TokenList::Tail(line, r.begin)
                                       : TokenList::Bracketed(line, r.begin, r.end, 99));
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i : order) {
                std::size_t pos = 0;
                ScriptValue value;
                const bool failed = h.engine.EvaluateExpression(lists[i], pos, value);
                const std::string got = failed ? "<error>" : value.AsText();
                EXPECT_EQ(got, readings[i].value ? readings[i].value : "<error>")
                    << readings[i].name << " in order " << order[0] << order[1] << order[2] << order[3]
                    << order[4];
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// A call's name keeps where its closing bracket was found. Read through views that end before that bracket,
// or start inside the call, the call must read as it does from tokens that never kept anything, whichever
// list is read first.
TEST(CallTest, ClosingBracketKeptInTheNameHoldsForEachList) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$a = 3"}));
    const std::string text = "StringLen(Abs($a) & \"xy\") + StringLen(\"abcd\")";
    struct Reading {
        std::size_t begin, end;  // end 0: the line from `begin` on
    };
    const std::vector<Reading> readings{{0, 0}, {0, 9}, {0, 8}, {2, 0}, {10, 0}, {0, 13}};
    auto read = [&](const TokenList& line, const Reading& r) {
        const TokenList list =
            r.end == 0 ? TokenList::Tail(line, r.begin) : TokenList::Bracketed(line, r.begin, r.end, 99);
        std::size_t pos = 0;
        ScriptValue value;
        return h.engine.EvaluateExpression(list, pos, value) ? std::string("<error>") : value.AsText();
    };
    std::vector<std::string> fresh;
    for (const Reading& r : readings) {
        TokenList line;
        ASSERT_FALSE(h.engine.Tokenize(text, line));
        fresh.push_back(read(line, r));
    }
    EXPECT_EQ(fresh[0], "7");
    EXPECT_EQ(fresh[1], "3");
    EXPECT_EQ(fresh[2], "<error>");
    std::vector<std::size_t> order{0, 1, 2, 3, 4, 5};
    do {
        TokenList line;
        ASSERT_FALSE(h.engine.Tokenize(text, line));
        for (int round = 0; round < 2; ++round)
            for (std::size_t i : order) EXPECT_EQ(read(line, readings[i]), fresh[i]) << "reading " << i;
    } while (std::next_permutation(order.begin(), order.end()));
}

// Array elements whose subscripts are Numbers are read on doubles too; an element holding text, one never
// reached, a fractional or nested subscript must read as the full evaluator reads them.
TEST(NumbersOnlyTest, ElementsAgreeWithTheFullEvaluator) {
    const std::vector<std::string> expressions{
        "$a[1][1] + 2",           "$a[0][0] * 3",          "$a[2][1] - $a[1][0]", "$a[$i][$j] * $a[$j][$i]",
        "$a[1.9][0.2] + 1",       "$a[$v[1]][$v[0]] + 1",  "$a[2][0] + 1",        "$a[0][1] & 1",
        "$a[$i + 1][$j + 1] / 4", "$v[$v[$v[0]]] < $v[2]", "$a[1][1] = 5",        "$v[0] + $v[1] + $v[2]"};
    const std::vector<std::string> lines{"Dim $a[3][2]",
                                         "Dim $v[3]",
                                         "$a[1][1] = 5",
                                         "$a[0][0] = -2.5",
                                         "$a[2][1] = 1e300",
                                         "$a[1][0] = 7",
                                         "$a[2][0] = \"12abc\"",
                                         "$v[0] = 1",
                                         "$v[1] = 2",
                                         "$v[2] = 0",
                                         "$i = 1",
                                         "$j = 0"};
    ExpectBothWaysAlike(lines, expressions);
}

}  // namespace
}  // namespace tavrix
