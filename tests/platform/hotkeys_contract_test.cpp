// The same hotkey cases for the simulated desktop and, under Wine, the real system: registration refusals,
// presses that arrive only through the message pump, and releases that drop what is still queued.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "hotkey_desk.h"
#include "platform/sim/sim_hotkeys.h"

namespace tavrix {
namespace {

constexpr unsigned kCtrlAlt = hotkey_mod::kCtrl | hotkey_mod::kAlt;
constexpr std::uint8_t kF7 = 0x76;
constexpr std::uint8_t kF6 = 0x75;

class SimHotkeyDesk : public test::HotkeyDesk {
  public:
    Hotkeys& hotkeys() override { return hotkeys_; }
    Messages& messages() override { return messages_; }
    void Press(unsigned modifiers, std::uint8_t vk) override { hotkeys_.Press(modifiers, vk); }

  private:
    SimMessages messages_;
    SimHotkeys hotkeys_{messages_};
};

struct Backend {
    const char* name;
    std::function<std::unique_ptr<test::HotkeyDesk>()> make;
};

class HotkeysContractTest : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override { desk = GetParam().make(); }
    void TearDown() override {
        for (int id : {1, 2, 3}) desk->hotkeys().Unregister(id);
    }

    // Pumps the queue until `done` holds, for a generous time on a real system.
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            desk->messages().PumpPending();
        }
        return true;
    }
    std::function<void()> Counter(int& count) {
        return [&count] { ++count; };
    }

    std::unique_ptr<test::HotkeyDesk> desk;
};

TEST_P(HotkeysContractTest, PressArrivesThroughThePump) {
    int presses = 0;
    ASSERT_TRUE(desk->hotkeys().Register(1, kCtrlAlt, kF7, Counter(presses)));
    desk->Press(kCtrlAlt, kF7);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(PumpUntil([&] { return presses == 1; }));
}

TEST_P(HotkeysContractTest, IdentifierAndCombinationAreTakenOnce) {
    int presses = 0;
    ASSERT_TRUE(desk->hotkeys().Register(1, kCtrlAlt, kF7, Counter(presses)));
    EXPECT_FALSE(desk->hotkeys().Register(1, kCtrlAlt, kF6, Counter(presses)));
    EXPECT_FALSE(desk->hotkeys().Register(2, kCtrlAlt, kF7, Counter(presses)));
    desk->hotkeys().Unregister(1);
    EXPECT_TRUE(desk->hotkeys().Register(2, kCtrlAlt, kF7, Counter(presses)));
    desk->hotkeys().Unregister(7);  // never registered: nothing happens
}

// A press still queued when its hotkey goes delivers nothing; the press after it shows the queue was read.
TEST_P(HotkeysContractTest, ReleasedHotkeyDropsItsQueuedPress) {
    int dropped = 0, kept = 0;
    ASSERT_TRUE(desk->hotkeys().Register(1, kCtrlAlt, kF7, Counter(dropped)));
    ASSERT_TRUE(desk->hotkeys().Register(2, kCtrlAlt, kF6, Counter(kept)));
    desk->Press(kCtrlAlt, kF7);
    desk->Press(kCtrlAlt, kF6);
    desk->hotkeys().Unregister(1);
    EXPECT_TRUE(PumpUntil([&] { return kept == 1; }));
    EXPECT_EQ(dropped, 0);
}

TEST_P(HotkeysContractTest, FunctionMayReleaseItsOwnHotkey) {
    int presses = 0;
    ASSERT_TRUE(desk->hotkeys().Register(3, kCtrlAlt, kF7, [&] {
        ++presses;
        desk->hotkeys().Unregister(3);
    }));
    desk->Press(kCtrlAlt, kF7);
    EXPECT_TRUE(PumpUntil([&] { return presses == 1; }));
    EXPECT_TRUE(desk->hotkeys().Register(1, kCtrlAlt, kF7, Counter(presses)));
}

std::vector<Backend> Backends() {
    std::vector<Backend> backends{{"sim", [] { return std::make_unique<SimHotkeyDesk>(); }}};
#ifdef _WIN32
    backends.push_back({"win32", [] { return test::MakeWin32HotkeyDesk(); }});
#endif
    return backends;
}

// Atoms are string atoms whatever the text looks like, the same for texts that differ only in letter case.
TEST_P(HotkeysContractTest, AtomsIgnoreLetterCaseAndAreStringAtoms) {
    Hotkeys& hotkeys = desk->hotkeys();
    const int atom = hotkeys.GlobalAtom("^+m");
    EXPECT_GE(atom, 0xC000);
    EXPECT_LE(atom, 0xFFFF);
    EXPECT_EQ(hotkeys.GlobalAtom("^+M"), atom);
    EXPECT_EQ(hotkeys.GlobalAtom("^+m"), atom);
    EXPECT_NE(hotkeys.GlobalAtom("^+n"), atom);
    EXPECT_GE(hotkeys.GlobalAtom("#1"), 0xC000);
    EXPECT_EQ(hotkeys.GlobalAtom(""), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, HotkeysContractTest, testing::ValuesIn(Backends()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrix
