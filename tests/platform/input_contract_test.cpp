// The layout answers of the Input family, the same cases against the simulated US layout and, in the Windows
// build, the system's own US layout.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/sim/sim_input.h"

#ifdef _WIN32
#include "platform/win32/win32_input.h"
#endif

namespace tavrix {
namespace {

struct Backend {
    std::string name;
    std::function<std::unique_ptr<Input>()> make;
};

std::vector<Backend> Backends() {
    static SimClock clock;
    std::vector<Backend> backends{{"Sim", [] { return std::make_unique<SimInput>(clock); }}};
#ifdef _WIN32
    backends.push_back({"Win32", [] { return std::make_unique<Win32Input>(); }});
#endif
    return backends;
}

class InputContract : public ::testing::TestWithParam<Backend> {
  protected:
    std::unique_ptr<Input> input = GetParam().make();
};

TEST_P(InputContract, CharactersMapToTheirUsKeys) {
    const std::vector<std::pair<char, int>> cases = {
        {'a', 0x41},  {'A', 0x141}, {'z', 0x5A},  {'0', 0x30},  {'1', 0x31},  {'!', 0x131}, {' ', 0x20},
        {'\t', 0x09}, {'\r', 0x0D}, {'\b', 0x08}, {'{', 0x1DB}, {'}', 0x1DD}, {'[', 0xDB},  {'~', 0x1C0},
        {'`', 0xC0},  {'^', 0x136}, {'+', 0x1BB}, {'?', 0x1BF}, {'"', 0x1DE}, {'\\', 0xDC}, {'|', 0x1DC}};
    for (const auto& [ch, key] : cases) {
        SCOPED_TRACE(std::string(1, ch));
        EXPECT_EQ(input->CharToKey(ch), key);
    }
}

TEST_P(InputContract, VirtualKeysMapToTheirScanCodes) {
    const std::vector<std::pair<std::uint8_t, unsigned>> cases = {
        {0x41, 0x1E}, {0x51, 0x10}, {0x31, 0x02}, {0x30, 0x0B}, {0x10, 0x2A}, {0x11, 0x1D},
        {0x12, 0x38}, {0x0D, 0x1C}, {0x09, 0x0F}, {0x1B, 0x01}, {0x20, 0x39}, {0x14, 0x3A},
        {0x70, 0x3B}, {0x7B, 0x58}, {0x25, 0x4B}, {0x2E, 0x53}};
    for (const auto& [vk, scan] : cases) {
        SCOPED_TRACE(vk);
        EXPECT_EQ(input->ScanCodeOf(vk), scan);
    }
}

TEST_P(InputContract, UsLayoutName) {
    EXPECT_EQ(input->LayoutName(), "00000409");
}

INSTANTIATE_TEST_SUITE_P(Backends, InputContract, ::testing::ValuesIn(Backends()),
                         [](const ::testing::TestParamInfo<Backend>& info) { return info.param.name; });

}  // namespace
}  // namespace tavrix
