// SEND as scripts call it: the keys reach the simulated input, raw only for a nonzero second argument.
#include <gtest/gtest.h>

#include <string>

#include "script/engine_harness.h"
#include "support/input_log.h"

namespace tavrix {
namespace {

struct SendLineCase {
    const char* name;
    std::string line;
    std::string expected;
};

class SendBuiltin : public ::testing::TestWithParam<SendLineCase> {};

TEST_P(SendBuiltin, SendsTheKeysOfItsArguments) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$r = " + GetParam().line}));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.Global("r"), "1");
    EXPECT_EQ(test::RenderLog(h.test.desktop.input.Log()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SendBuiltin,
    ::testing::Values(SendLineCase{"SendKeysText", "SEND('+a{TAB 2}')", "+10 +41 -41 -10 +09 -09 +09 -09"},
                      SendLineCase{"RawWithNonzeroFlag", "SEND('+{', 1)", "+10 +BB -BB -10 +10 +DB -DB -10"},
                      SendLineCase{"ZeroFlagIsNotRaw", "SEND('+a', 0)", "+10 +41 -41 -10"},
                      SendLineCase{"TextFlagCountsAsZero", "SEND('+a', 'yes')", "+10 +41 -41 -10"},
                      SendLineCase{"NumberIsSentAsItsText", "SEND(12)", "+31 -31 +32 -32"}),
    [](const ::testing::TestParamInfo<SendLineCase>& info) { return std::string(info.param.name); });

TEST(SendBuiltinState, HeldModifiersOutlastTheLine) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"SEND('{SHIFTDOWN}')", "SEND('a')", "SEND('{SHIFTUP}b')"}));
    EXPECT_EQ(test::RenderLog(h.test.desktop.input.Log()), "+10 +41 -41 -10 +42 -42");
}

// A stop request must reach a send that would otherwise press keys for months, and the send must still let go
// of the modifiers it pressed.
TEST(SendBuiltinState, StopRequestEndsAHugeRepeatCount) {
    const char* const lines[] = {"SEND('{a 2147483647}')", "SEND('+{a 2147483647}')",
                                 "SEND('{TAB 2147483647}')"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        test::EngineHarness h;
        int checks = 0;
        h.engine.afterMessagesPumped = [&] {
            if (++checks == 50) h.engine.stopFlag = true;
        };
        ASSERT_TRUE(h.Run({line, "$after = 1"}));
        EXPECT_EQ(h.Global("after"), "<undeclared>");
        const std::vector<InputEvent>& log = h.test.desktop.input.Log();
        EXPECT_LT(log.size(), 400u);
        std::string keys = test::RenderLog(log);
        if (std::string(line).find('+') != std::string::npos) {
            EXPECT_EQ(keys.substr(keys.size() - 3), "-10");
        }
    }
}

}  // namespace
}  // namespace tavrix
