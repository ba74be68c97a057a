// HOTKEYSET on the real system: the hotkey is registered (nobody else can have the combination), a WM_HOTKEY
// delivered to it runs the script's function between lines, and removing it gives the combination back. And a
// long WAIT, which a message that stops the run ends at once, as the end hotkey does.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_hotkeys.h"
#include "platform/win32/win32_messages.h"
#include "platform/win32/win32_window.h"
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

// A message-only window that calls `onMessage` for each WM_APP, as the main window stops a run for its end
// hotkey.
class StopWindow : public win32::Window {
  public:
    std::function<void()> onMessage;

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_APP) return Window::HandleMessage(message, wParam, lParam);
        onMessage();
        return 0;
    }
};

// The message, posted from another thread 100 ms into WAIT(8000), is handled during the wait and ends it: the
// run stops before its next line, seconds before the wait would have ended. Without a stop the wait lasts.
TEST(Win32WaitTest, AMessageDuringALongWaitIsHandledAndItsStopEndsTheWait) {
    WNDCLASSEXA cls{};
    cls.lpszClassName = "TavrixWaitStopTest";
    ASSERT_TRUE(win32::RegisterWindowClass(cls));
    StopWindow window;
    ASSERT_NE(window.Create("TavrixWaitStopTest", "", 0, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleA(nullptr)),
              nullptr);
    RealHotkeyEngine h;
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "not stopped");
        int handled = 0;
        window.onMessage = [&] {
            ++handled;
            if (stop) h.engine->stopFlag = true;
        };
        const int waitMs = stop ? 8000 : 300;
        std::thread poster([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            PostMessageA(window.hwnd(), WM_APP, 0, 0);
        });
        const auto start = std::chrono::steady_clock::now();
        const std::string after = stop ? "afterStopped" : "afterKept";
        h.Run({"WAIT(" + std::to_string(waitMs) + ")", "$" + after + " = 1"});
        const auto took = std::chrono::steady_clock::now() - start;
        poster.join();
        // A message that came after a short wait must not reach the next case.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (handled == 0 && std::chrono::steady_clock::now() < deadline) h.messages.PumpPending();
        EXPECT_EQ(handled, 1);
        EXPECT_TRUE(h.test.desktop.dialogs.Shown().empty());
        if (stop) {
            EXPECT_EQ(h.Global(after), "<undeclared>");
            // Generous against a busy machine, and still far below the wait's 8 s.
            EXPECT_LT(took, std::chrono::seconds(3));
        } else {
            EXPECT_EQ(h.Global(after), "1");
            EXPECT_GE(took, std::chrono::milliseconds(waitMs));
        }
    }
}

}  // namespace
}  // namespace tavrix
