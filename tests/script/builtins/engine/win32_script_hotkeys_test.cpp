// HOTKEYSET on the real system: the hotkey is registered (nobody else can have the combination), a WM_HOTKEY
// delivered to it runs the script's function between lines, and removing it gives the combination back.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_hotkeys.h"
#include "platform/win32/win32_messages.h"
#include "script/builtins/builtin_families.h"
#include "script/engine.h"
#include "support/test_platform.h"
#include "support/win32_hotkey_press.h"

namespace tavrix {
namespace {

constexpr UINT kModifiers = MOD_CONTROL | MOD_ALT | MOD_SHIFT;
constexpr UINT kKey = VK_F8;

// The test platform with the real clock, message queue and hotkeys.
struct RealHotkeyEngine {
    test::TestPlatform test;
    Win32Clock clock;
    Win32Messages messages;
    Win32Hotkeys hotkeys;
    Platform platform{test.platform.files,
                      test.platform.system,
                      test.platform.dialogs,
                      clock,
                      messages,
                      test.platform.input,
                      test.platform.shellFiles,
                      test.platform.registry,
                      test.platform.processes,
                      test.platform.drives,
                      test.platform.sound,
                      test.platform.clipboard,
                      test.platform.net,
                      test.platform.windows,
                      test.platform.screen,
                      hotkeys};
    CMarquel_ScriptFile script{platform};
    std::unique_ptr<CMarquel_Script> engine =
        std::make_unique<CMarquel_Script>(platform, script, ProgramBuiltins());

    void Run(const std::vector<std::string>& lines) {
        script.ClearScript();
        int n = 0;
        for (const std::string& line : lines) script.AddLine(++n, line, -1);
        script.BuildLineIndex();
        ASSERT_FALSE(engine->PrepareScript("robot.txt"));
        engine->RunLines(1, true);
    }
    std::string Global(const std::string& name) {
        ScriptValue* value = engine->variables.LookupVariable(name, VariableMode::Global);
        return value ? value->AsText() : "<undeclared>";
    }
};

// Whether another window could take the combination now.
bool CombinationIsFree() {
    if (!RegisterHotKey(nullptr, 0x7000, kModifiers, kKey)) return false;
    UnregisterHotKey(nullptr, 0x7000);
    return true;
}

// Sets the hotkey and loops until its function has run, giving up after a generous minute.
const std::vector<std::string> kWaitForThePress = {"$set = HOTKEYSET('^!+<F8>', 'Pressed')",
                                                   "$hit = 0",
                                                   "$start = TIMERINIT()",
                                                   "While $hit = 0 And TIMERDIFF($start) < 60000",
                                                   "$spin = 1",
                                                   "Wend",
                                                   "Func Pressed()",
                                                   "$hit = 1",
                                                   "EndFunc"};

TEST(Win32ScriptHotkeyTest, DeliveredHotkeyRunsItsFunctionBetweenLines) {
    ASSERT_TRUE(CombinationIsFree());
    RealHotkeyEngine h;
    bool posted = false;
    h.engine->afterMessagesPumped = [&] {
        if (posted || !h.engine->scriptHotkeys[0].used) return;
        HWND window = FindWindowExA(HWND_MESSAGE, nullptr, kHotkeyWindowClass, nullptr);
        ASSERT_NE(window, nullptr);
        posted = PostMessageA(window, WM_HOTKEY, 0, MAKELPARAM(kModifiers, kKey)) != 0;
    };
    h.Run(kWaitForThePress);
    EXPECT_TRUE(h.test.desktop.dialogs.Shown().empty());
    EXPECT_EQ(h.Global("set"), "1");
    EXPECT_TRUE(posted);
    EXPECT_EQ(h.Global("hit"), "1");
    // Registered for real: the combination is taken until the script removes it.
    EXPECT_FALSE(CombinationIsFree());
    h.Run({"$removed = HOTKEYSET('^!+<F8>')"});
    EXPECT_EQ(h.Global("removed"), "1");
    EXPECT_TRUE(CombinationIsFree());
}

TEST(Win32ScriptHotkeyTest, KeyPressRunsItsFunction) {
    ASSERT_TRUE(CombinationIsFree());
    RealHotkeyEngine h;
    bool pressed = false;
    h.engine->afterMessagesPumped = [&] {
        if (pressed || !h.engine->scriptHotkeys[0].used) return;
        test::PressHotkeyCombination(kModifiers, kKey);
        pressed = true;
    };
    h.Run(kWaitForThePress);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(h.Global("set"), "1");
    EXPECT_EQ(h.Global("hit"), "1");
}

TEST(Win32ScriptHotkeyTest, CombinationTakenElsewhereIsRefused) {
    ASSERT_TRUE(RegisterHotKey(nullptr, 0x7001, kModifiers, kKey));
    RealHotkeyEngine h;
    h.Run({"$set = HOTKEYSET('^!+<F8>', 'F')", "Func F()", "EndFunc"});
    UnregisterHotKey(nullptr, 0x7001);
    EXPECT_EQ(h.Global("set"), "0");
    EXPECT_FALSE(h.engine->scriptHotkeys[0].used);
}

TEST(Win32ScriptHotkeyTest, TheEngineReleasesItsHotkeysWhenItGoes) {
    RealHotkeyEngine h;
    h.Run({"HOTKEYSET('^!+<F8>', 'F')", "Func F()", "EndFunc"});
    EXPECT_FALSE(CombinationIsFree());
    h.engine.reset();
    EXPECT_TRUE(CombinationIsFree());
}

}  // namespace
}  // namespace tavrix
