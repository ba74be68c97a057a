// Hotkey strings read over the simulated US layout.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_input.h"
#include "script/builtins/hotkey_string.h"

namespace tavrix {
namespace {

struct HotkeyCase {
    const char* name;
    std::string text;
    std::optional<HotkeyKeys> expected;
};

class HotkeyStringTest : public ::testing::TestWithParam<HotkeyCase> {};

TEST_P(HotkeyStringTest, ParsesKeyAndModifiers) {
    SimClock clock;
    SimInput input(clock);
    EXPECT_EQ(ParseHotkeyString(input, GetParam().text), GetParam().expected);
}

HotkeyKeys Keys(std::uint8_t vk, bool shift, bool ctrl, bool alt, bool win) {
    return {vk, shift, ctrl, alt, win};
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HotkeyStringTest,
    ::testing::Values(HotkeyCase{"NamedKeyWithCtrlAlt", "^!<F1>", Keys(0x70, false, true, true, false)},
                      HotkeyCase{"LetterWithShift", "+a", Keys(0x41, true, false, false, false)},
                      HotkeyCase{"CapitalTakesShiftFromLayout", "A", Keys(0x41, true, false, false, false)},
                      HotkeyCase{"NameIgnoresCaseWithWin", "#<f12>", Keys(0x7B, false, false, false, true)},
                      HotkeyCase{"RepeatedModifiers", "++^^#!1", Keys(0x31, true, true, true, true)},
                      HotkeyCase{"TextAfterTheKeyIgnored", "!a and more",
                                 Keys(0x41, false, false, true, false)},
                      HotkeyCase{"ShiftedSymbol", "^?", Keys(0xBF, true, true, false, false)},
                      HotkeyCase{"SpecialNameFails", "<CTRLDOWN>", std::nullopt},
                      HotkeyCase{"UnterminatedNameFails", "<F1", std::nullopt},
                      HotkeyCase{"UnknownNameFails", "^<NOSUCHKEY>", std::nullopt},
                      HotkeyCase{"EmptyNameFails", "<>", std::nullopt},
                      HotkeyCase{"NothingAfterModifiersFails", "^!", std::nullopt},
                      HotkeyCase{"EmptyTextFails", "", std::nullopt},
                      HotkeyCase{"CharacterWithoutKeyFails", "^\xE9", std::nullopt}),
    [](const ::testing::TestParamInfo<HotkeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrix
