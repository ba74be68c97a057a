// Hotkey identifiers, registration, the dispatch decision and the editor's hotkey checks, over the simulated
// desktop.
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "playback/hotkey_checks.h"
#include "playback/hotkey_dispatch.h"
#include "playback/hotkey_registry.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

constexpr unsigned kCtrl = hotkey_mod::kCtrl;
constexpr unsigned kCtrlShift = hotkey_mod::kCtrl | hotkey_mod::kShift;

CRobot Robot(const std::string& name, const std::string& start, const std::string& end, bool enabled = true) {
    CRobot robot;
    robot.Name = name;
    robot.StartKey = start;
    robot.EndKey = end;
    robot.Enable = enabled ? 1 : 0;
    return robot;
}

class HotkeyRegistryTest : public testing::Test {
  protected:
    test::TestPlatform test;
    std::vector<int> pressed;
    CHotkeyRegistry registry{test.platform, [this](int id) { pressed.push_back(id); }};
};

TEST_F(HotkeyRegistryTest, IdentifiersFollowTheNotationWithoutLetterCase) {
    const int ctrlShiftM = registry.HotkeyId("Ctrl + Shift + M");
    EXPECT_GE(ctrlShiftM, 0xC000);
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"Ctrl + Shift + m", ctrlShiftM},
        {"^+M", ctrlShiftM},
        {"Ctrl + Alt + R", registry.HotkeyId(kRecordHotkey)},
        {"Ctrl + Alt + s", registry.HotkeyId(kStopRecordingHotkey)},
        // "None" would read as the plain N key, taken from every program.
        {"None", 0},
        {"NONE", 0},
        {"", 0},
        {"Ctrl + <NoSuchKey>", 0},
        {"Ctrl + <F1", 0},
        {"Ctrl + ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(registry.HotkeyId(c.text), c.expected);
    }
    EXPECT_NE(registry.HotkeyId("Ctrl + Shift + N"), ctrlShiftM);
    EXPECT_NE(registry.HotkeyId("Ctrl + <F11>"), registry.HotkeyId("<F11>"));
    EXPECT_EQ(registry.ModifiersOf("Ctrl + Shift + M"), kCtrlShift);
    EXPECT_EQ(registry.ModifiersOf("None"), 0u);
}

TEST_F(HotkeyRegistryTest, RegistrationTellsOursFromRefusedAndPressesArriveWithTheIdentifier) {
    test.desktop.hotkeys.TakeByOtherProgram(kCtrl, 'J');
    EXPECT_EQ(registry.RegisterRobotHotkey("Ctrl + K"), HotkeyRegistration::Registered);
    EXPECT_EQ(registry.RegisterRobotHotkey("Ctrl + k"), HotkeyRegistration::AlreadyOurs);
    EXPECT_EQ(registry.RegisterRobotHotkey("Ctrl + J"), HotkeyRegistration::Refused);
    EXPECT_EQ(registry.RegisterRobotHotkey("None"), HotkeyRegistration::NotAHotkey);
    EXPECT_FALSE(test.desktop.hotkeys.Press(0, 'N'));

    ASSERT_TRUE(test.desktop.hotkeys.Press(kCtrl, 'K'));
    test.desktop.messages.PumpPending();
    EXPECT_EQ(pressed, std::vector<int>{registry.HotkeyId("Ctrl + K")});

    registry.UnregisterRobotHotkey("CTRL + K");  // not a display prefix: another notation, nothing released
    EXPECT_TRUE(registry.Holds(registry.HotkeyId("Ctrl + K")));
    registry.UnregisterRobotHotkey("Ctrl + K");
    EXPECT_FALSE(test.desktop.hotkeys.Press(kCtrl, 'K'));
}

TEST_F(HotkeyRegistryTest, AllHotkeysAreThoseOfEnabledRobots) {
    test.desktop.hotkeys.TakeByOtherProgram(kCtrl, 'E');
    const std::vector<CRobot> robots = {Robot("a", "Ctrl + A", "Ctrl + E"),
                                        Robot("b", "Ctrl + B", "Ctrl + E"),
                                        Robot("off", "Ctrl + O", "Ctrl + P", false)};
    const std::vector<HotkeyRefusal> refusals = registry.RegisterAllRobotHotkeys(robots);
    EXPECT_EQ(refusals, (std::vector<HotkeyRefusal>{{false, true}, {false, true}, {false, false}}));
    EXPECT_EQ(test.desktop.hotkeys.RegisteredCount(), 2u);
    EXPECT_FALSE(registry.Holds(registry.HotkeyId("Ctrl + O")));
    registry.UnregisterAllRobotHotkeys(robots);
    EXPECT_EQ(test.desktop.hotkeys.RegisteredCount(), 0u);
}

// --- The dispatch decision ---

struct DispatchCase {
    const char* name;
    const char* hotkey;
    HotkeyDispatchState state;
    HotkeyDecision expected;
};

class HotkeyDispatchTest : public testing::TestWithParam<DispatchCase> {
  protected:
    test::TestPlatform test;
    CHotkeyRegistry registry{test.platform, [](int) {}};
    // Hand-edited files: "first" and "second" differ only in the letter case of their start hotkey; both
    // share an end hotkey; the disabled robot comes first with a hotkey of its own; one robot claims
    // Ctrl+Alt+R.
    std::vector<CRobot> robots = {
        Robot("disabled", "Ctrl + D", "Ctrl + Shift + D", false),
        Robot("first", "Ctrl + K", "Ctrl + E"),
        Robot("second", "Ctrl + k", "Ctrl + E"),
        Robot("record", "Ctrl + Alt + R", "Ctrl + Shift + E"),
        Robot("disabled start", "Ctrl + Q", "Ctrl + Shift + Q", false),
        Robot("late", "Ctrl + L", "Ctrl + Q"),
    };
};

constexpr HotkeyDispatchState kIdle{};
constexpr HotkeyDispatchState kRunning{false, false, false, true};
constexpr HotkeyDispatchState kHotkeyRecording{true, true, false, false};
constexpr HotkeyDispatchState kStopUsed{true, true, true, false};
constexpr HotkeyDispatchState kEditorOpen{true, false, false, false};

const DispatchCase kDispatchCases[] = {
    {"StartRunsFirstOfCaseTwins", "Ctrl + k", kIdle, {HotkeyAction::StartRobot, 1}},
    {"StartDuringRunIgnored", "Ctrl + K", kRunning, {}},
    {"SharedEndStopsFirst", "Ctrl + E", kIdle, {HotkeyAction::StopRun, 1}},
    {"EndDuringRunStops", "Ctrl + E", kRunning, {HotkeyAction::StopRun, 1}},
    {"DisabledRobotIgnored", "Ctrl + D", kIdle, {}},
    {"DisabledStartIsAnotherRobotsEnd", "Ctrl + Q", kIdle, {HotkeyAction::StopRun, 5}},
    {"ReservedWinsOverRobot", "Ctrl + Alt + R", kIdle, {HotkeyAction::StartHotkeyRecording}},
    {"StopRecordingWithoutEditorIgnored", "^!s", kIdle, {}},
    {"StopRecordingDuringHotkeyRecording", "^!s", kHotkeyRecording, {HotkeyAction::StopRecording}},
    {"StopRecordingOncePerRecording", "^!s", kStopUsed, {}},
    {"StopRecordingInEditButtonEditor", "^!s", kEditorOpen, {}},
    {"RobotHotkeyWhileEditorOpen", "Ctrl + K", kEditorOpen, {}},
    {"RecordHotkeyWhileEditorOpen", "^!r", kHotkeyRecording, {}},
    {"UnknownHotkey", "Ctrl + Shift + Z", kIdle, {}},
    {"NoHotkey", "None", kIdle, {}},
};

TEST_P(HotkeyDispatchTest, Decides) {
    const DispatchCase& c = GetParam();
    EXPECT_EQ(DecideHotkey(registry.HotkeyId(c.hotkey), c.state, robots, registry), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Presses, HotkeyDispatchTest, testing::ValuesIn(kDispatchCases),
                         [](const testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

// --- The editor's checks ---

class HotkeyChecksTest : public testing::Test {
  protected:
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const ShownBox& box : test.desktop.dialogs.Shown()) texts.push_back(box.text);
        return texts;
    }
    test::TestPlatform test;
    HotkeyCheckOwner owner{test.desktop.dialogs, WindowId{}};
};

TEST_F(HotkeyChecksTest, ValidateRefusesWhatCannotBeARobotHotkey) {
    const std::string examples = kHotkeyExamples;
    struct Case {
        const char* text;
        bool valid;
        std::string message;
    };
    const Case cases[] = {
        {"None", false, kHotkeyNotSetMessage},
        {"none", false, kHotkeyNotSetMessage},
        {"Ctrl + Alt + r", false, kReservedHotkeyMessage},
        {"Ctrl + Alt + S", false, kReservedHotkeyMessage},
        {"Ctrl + ", false,
         "You can not specify key 'Ctrl + ' as Start or End Hotkey.\n\nPlease specify Start or End Hotkey "
         "like "
         "something below:\n" +
             examples + " or <F2>"},
        {"shift + alt + ", false,
         "You can not specify key 'shift + alt + ' as Start or End Hotkey.\n\nPlease specify Start or End "
         "Hotkey "
         "like something below:\n" +
             examples + " or <F2>"},
        {"Ctrl + Shift + <F12>", false, kF12Message},
        {"<f12>", true, ""},  // the F12 test keeps the letter case as written
        {"Ctrl", true, ""},
        {"Ctrl + Shift + Alt + M", true, ""},
        {"<F2>", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t before = Texts().size();
        EXPECT_EQ(ValidateHotkeyText(c.text, owner), c.valid);
        if (c.valid) {
            EXPECT_EQ(Texts().size(), before);
        } else {
            ASSERT_EQ(Texts().size(), before + 1);
            EXPECT_EQ(Texts().back(), c.message);
            EXPECT_EQ(test.desktop.dialogs.Shown().back().caption, "Tavrix");
        }
    }
}

TEST_F(HotkeyChecksTest, StartMustBeFreeOfEveryHotkeyEndOnlyOfStarts) {
    const std::vector<CRobot> robots = {Robot("a", "Ctrl + K", "Ctrl + E"),
                                        Robot("b", "Ctrl + J", "Ctrl + E", false)};
    const std::string startTaken = std::string(kStartKeyTakenMessage) + kHotkeyExamples;
    const std::string endTaken = std::string(kEndKeyTakenMessage) + kHotkeyExamples;
    struct Case {
        const char* name;
        bool start;
        const char* text;
        int editIndex;
        bool free;
    };
    const Case cases[] = {
        {"start equals a start, case aside", true, "ctrl + k", -1, false},
        {"start of the robot being edited", true, "Ctrl + K", 0, true},
        {"start equals an end", true, "Ctrl + E", -1, false},
        {"start equals a disabled robot's start", true, "Ctrl + J", 0, false},
        {"start free", true, "Ctrl + M", -1, true},
        {"end shared with other robots", false, "Ctrl + E", -1, true},
        {"end equals a disabled robot's start", false, "CTRL + j", -1, false},
        {"end equals its own start", false, "Ctrl + K", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = Texts().size();
        const bool free = c.start ? StartKeyIsFree(c.text, robots, c.editIndex, owner)
                                  : EndKeyIsFree(c.text, robots, c.editIndex, owner);
        EXPECT_EQ(free, c.free);
        if (free) {
            EXPECT_EQ(Texts().size(), before);
        } else {
            ASSERT_EQ(Texts().size(), before + 1);
            EXPECT_EQ(Texts().back(), c.start ? startTaken : endTaken);
        }
    }
}

}  // namespace
}  // namespace tavrix
