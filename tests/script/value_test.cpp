#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/code_page_1252.h"
#include "script/script_value.h"
#include "script/variable_table.h"

namespace tavrix {
namespace {

ScriptValue N(double v) {
    return ScriptValue::Number(v);
}
ScriptValue T(const char* t) {
    return ScriptValue::Text(t);
}

ScriptValue Apply(void (*op)(ScriptValue&, const ScriptValue&), ScriptValue left, const ScriptValue& right) {
    op(left, right);
    return left;
}

TEST(ScriptValueTest, ConversionsOfTextAndNumbers) {
    EXPECT_EQ(Apply(Add, T("10"), N(5)).AsText(), "15");
    EXPECT_EQ(Apply(Add, T("0x10"), N(0)).AsText(), "16");
    EXPECT_EQ(Apply(Multiply, T("abc"), N(2)).AsText(), "0");
    EXPECT_EQ(Apply(Concatenate, T("abc"), N(5)).AsText(), "abc5");
    EXPECT_EQ(Apply(Concatenate, N(1), N(1.5)).AsText(), "11.5");
    EXPECT_EQ(Apply(Divide, N(1), N(0)).AsText(), "1.#INF");
    EXPECT_TRUE(Apply(Add, T("5"), N(1)).IsNumber());
    EXPECT_EQ(T("3.9").AsInteger(), 3);
    EXPECT_EQ(N(3.9).AsInteger(), 3);
    EXPECT_EQ(N(-3.9).AsInteger(), -3);
    EXPECT_EQ(T("0x123456789").AsNumber(), 0);
    EXPECT_EQ(T("0xFFFFFFFF").AsInteger(), -1);
    EXPECT_EQ(T("0x1G").AsInteger(), 0);
}

TEST(ScriptValueTest, PowerFollowsItsOwnRules) {
    struct Case {
        double base, exponent;
        const char* text;
    } cases[] = {{0, -1, "1"}, {0, 0, "1"}, {0, 2, "0"}, {-2, 2, "1.#QNAN"}, {2, -1, "0.5"}, {2, 10, "1024"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " ^ " + std::to_string(c.exponent));
        EXPECT_EQ(Apply(Power, N(c.base), N(c.exponent)).AsText(), c.text);
    }
}

TEST(ScriptValueTest, ComparisonsTextVersusNumber) {
    EXPECT_TRUE(Equal(T("abc"), T("ABC")));
    EXPECT_FALSE(StrictEqual(T("abc"), T("ABC")));
    EXPECT_TRUE(StrictEqual(N(1), T("1")));
    EXPECT_TRUE(Less(T("10"), T("9")));  // text order
    EXPECT_FALSE(Less(N(10), T("9")));   // numeric
    EXPECT_TRUE(Equal(N(1), T("1.0")));
    EXPECT_FALSE(Equal(T("1"), T("1.0")));
    // ASCII letters fold to lower case, so an underscore sorts before every letter.
    EXPECT_TRUE(Less(T("_"), T("A")));
    ScriptValue array;
    std::int32_t sizes[] = {2};
    array.MakeArray(1, sizes);
    EXPECT_FALSE(Equal(array, array));
    EXPECT_FALSE(Greater(array, N(-1)));
    EXPECT_FALSE(BothTrue(array, N(1)));
    EXPECT_TRUE(Apply(Add, array, N(1)).IsArray());
}

TEST(ScriptValueTest, TruthAndNot) {
    EXPECT_TRUE(T("0").IsTrue());
    EXPECT_FALSE(T("").IsTrue());
    EXPECT_FALSE(N(0).IsTrue());
    ScriptValue half = N(0.5);
    Not(half);
    EXPECT_EQ(half.AsText(), "1");
    ScriptValue text = T("abc");
    Not(text);
    EXPECT_EQ(text.AsText(), "1");
}

TEST(ScriptValueTest, CopiesArraysDeeply) {
    ScriptValue array;
    std::int32_t sizes[] = {2, 3};
    array.MakeArray(2, sizes);
    array.Element(5) = T("x");
    ScriptValue copy = array;
    copy.Element(5) = T("y");
    EXPECT_EQ(array.Element(5).AsText(), "x");
    EXPECT_EQ(copy.array()->elementCount, 6);
    EXPECT_EQ(copy.FindElement(0), nullptr);
}

TEST(CodePageTest, UpperCasesLikeWindows1252) {
    EXPECT_EQ(UpperCase1252("abcXYZ_1"), "ABCXYZ_1");
    EXPECT_EQ(UpperCase1252("\xE9\xFF\x9A\xF7\xDF"), "\xC9\x9F\x8A\xF7\xDF");
}

// Long texts are upper-cased in blocks: every byte value, at every place in a block and in the tail, answers
// what the single-character form does, the bytes around the letters (` { @ [) included.
TEST(CodePageTest, LongTextsUpperCaseEveryByteAsOneCharacterDoes) {
    std::string all;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b) all += static_cast<char>((b * 7 + round) & 0xFF);
    const std::string ascii = "`az{@AZ[ hello, World 0123456789 ~\x7F abcdefghijklmnopqrstuvwxyz";
    for (const std::string& text : {all, ascii + ascii + ascii, ascii + "\xE9" + ascii}) {
        for (std::size_t start : {0, 1, 5, 15, 16, 17}) {
            const std::string piece = text.substr(start);
            std::string expected = piece;
            for (char& c : expected) c = UpperChar1252(c);
            EXPECT_EQ(UpperCase1252(piece), expected) << "from " << start << " of " << text.size();
        }
    }
}

TEST(VariableTableTest, LocalScopesHideGlobalsUntilPopped) {
    VariableTable table;
    table.CreateVariable("x", T("global"), VariableMode::Dim);
    table.PushScope();
    ASSERT_NE(table.LookupVariable("X"), nullptr);
    EXPECT_EQ(table.LookupVariable("X")->AsText(), "global");
    EXPECT_EQ(table.LookupVariable("x", VariableMode::Local), nullptr);
    table.CreateVariable("x", T("local"), VariableMode::Local);
    EXPECT_EQ(table.LookupVariable("x")->AsText(), "local");
    EXPECT_EQ(table.VariableExists("x"), -1);
    ScriptValue target = T("outside");
    ASSERT_TRUE(table.CreateAlias("ref", &target));
    table.CreateVariable("ref", T("through alias"), VariableMode::Local);
    EXPECT_EQ(target.AsText(), "through alias");
    table.PopScope();
    EXPECT_EQ(table.LookupVariable("x")->AsText(), "global");
    EXPECT_EQ(table.VariableExists("ref"), 0);
    EXPECT_EQ(target.AsText(), "through alias");
    EXPECT_FALSE(table.CreateAlias("ref", &target));
}

// A name token keeps where it found its variable; each step changes the scopes the way a run does and the
// token must then find what its name names now, not what it found before.
TEST(VariableTableTest, ATokenFindsWhatItsNameNamesNow) {
    VariableTable table;
    ScriptToken x;
    x.kind = TokenKind::Variable;
    x.value = T("x");
    ScriptValue target = T("target");
    ScriptValue other = T("other");
    auto local = [&](const char* name, const char* value) {
        table.CreateVariable(name, T(value), VariableMode::Local);
    };
    // The running call returns and the next one enters and makes these locals, in order.
    auto nextCall = [&](std::vector<std::pair<const char*, const char*>> locals) {
        return [&table, &local, locals] {
            table.PopScope();
            table.PushScope();
            for (const auto& [name, value] : locals) local(name, value);
        };
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* found;  // null: no variable
    };
    const std::vector<Step> steps{
        {"undeclared", [] {}, nullptr},
        {"global made", [&] { table.CreateVariable("X", T("global"), VariableMode::Dim); }, "global"},
        {"call entered", [&] { table.PushScope(); }, "global"},
        {"local made", [&] { local("x", "local"); }, "local"},
        {"other local made", [&] { local("y", "y"); }, "local"},
        {"nested call", [&] { table.PushScope(); }, "global"},
        {"nested call returns", [&] { table.PopScope(); }, "local"},
        {"call returns and the next enters", nextCall({}), "global"},
        {"the next call makes the same local again", nextCall({{"x", "local again"}}), "local again"},
        {"the next call makes another local first", nextCall({{"y", "y"}}), "global"},
        {"the next call makes x, then y", nextCall({{"x", "x before y"}, {"y", "y"}}), "x before y"},
        {"the next call makes z, then y", nextCall({{"z", "z"}, {"y", "y"}}), "global"},
        {"alias made", [&] { table.CreateAlias("X", &target); }, "target"},
        {"value set through alias", [&] { local("x", "set"); }, "set"},
        {"the next call aliases another value",
         [&] {
             nextCall({})();
             table.CreateAlias("x", &other);
         },
         "other"},
        {"the next call makes it a value", nextCall({{"x", "value"}}), "value"},
        {"a nested call makes it too",
         [&] {
             table.PushScope();
             local("x", "nested");
         },
         "nested"},
        {"the nested call returns", [&] { table.PopScope(); }, "value"},
        {"next call returns", [&] { table.PopScope(); }, "global"},
        {"global set again", [&] { table.CreateVariable("x", T("again"), VariableMode::Global); }, "again"},
    };
    for (const Step& step : steps) {
        step.change();
        const ScriptValue* found = table.LookupVariable(x);
        EXPECT_EQ(found ? found->AsText() : "<none>", step.found ? step.found : "<none>") << step.what;
        // A second lookup takes what the token kept.
        EXPECT_EQ(table.LookupVariable(x), found) << step.what;
    }
}

}  // namespace
}  // namespace tavrix
