// The window and control built-ins against real windows under Wine: our own test program runs in a process of
// its own, and each case waits for what it checks with a generous time-out. Menus are the exception: under
// Wine a process cannot read the menus of another, so the menu is chosen from the same window made on a
// thread of the test's own process.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/control_window.h"
#include "support/real_desktop_script.h"

namespace tavrix {
namespace {

// An engine over the real desktop; Eval runs script lines in it.
class ScriptOnRealDesktop : public ::testing::Test, public test::RealDesktopScript {
  protected:
    const std::string w = "'Tavrix Control Test', '', ";
};

class RealWindows : public ScriptOnRealDesktop {
  protected:
    void SetUp() override {
        ASSERT_TRUE(app.running());
        ASSERT_EQ(Eval("WINWAIT('Tavrix Control Test', '', 30)"), "1");
    }

    test::ChildProcess app{test::SiblingProgram("win32_control_app"), {}};
};

// The control window on a thread of the test's own, serving its messages until the test ends.
class OwnControlWindow {
  public:
    OwnControlWindow() {
        std::promise<HWND> made;
        std::future<HWND> window = made.get_future();
        thread_ = std::thread([&made] {
            ControlWindow window;
            made.set_value(window.Create());
            PumpUntilQuit();
        });
        window_ = window.get();
    }
    ~OwnControlWindow() {
        PostMessageA(window_, WM_CLOSE, 0, 0);
        thread_.join();
    }
    OwnControlWindow(const OwnControlWindow&) = delete;
    OwnControlWindow& operator=(const OwnControlWindow&) = delete;

  private:
    std::thread thread_;
    HWND window_ = nullptr;
};

using OwnWindowMenu = ScriptOnRealDesktop;

TEST_F(OwnWindowMenu, ChoosesAnItemByItsTextWithTheAmpersands) {
    OwnControlWindow window;
    ASSERT_EQ(Eval("WINWAIT('Tavrix Control Test', '', 30)"), "1");
    EXPECT_EQ(Eval("WINMENUSELECTITEM(" + w + "'File', 'E&xit')"), "0");
    EXPECT_EQ(Eval("WINMENUSELECTITEM(" + w + "'&File', 'Exit')"), "0");
    EXPECT_EQ(Eval("WINMENUSELECTITEM(" + w + "'&File', 'E&xit', 'More')"), "0");
    EXPECT_EQ(Eval("WINEXISTS('Exit chosen')"), "0");
    EXPECT_EQ(Eval("WINMENUSELECTITEM(" + w + "'&File', 'E&xit')"), "1");
    EXPECT_EQ(Eval("WINWAIT('Exit chosen', '', 30)"), "1");
}

TEST_F(RealWindows, FindsTheWindowAndReadsItsControls) {
    EXPECT_EQ(Eval("WINEXISTS('Tavrix Control')"), "1");
    EXPECT_EQ(Eval("WINEXISTS('Control Test')"), "0");
    EXPECT_EQ(Eval("WINEXISTS('', 'second line')"), "1");
    EXPECT_EQ(Eval("CONTROLGETTEXT(" + w + "'Edit1')"), "first line\r\nsecond line");
    EXPECT_EQ(Eval("CONTROLGETTEXT(" + w + "'Remember me')"), "Remember me");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'Edit1', 'GetLine', 2)"), "second line");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'Edit1', 'GetLineCount', 0)"), "2");
    EXPECT_EQ(Eval("STATUSBARGETTEXT('Tavrix Control Test', '', 2)"), "Line 4");
    EXPECT_EQ(Eval("STATUSBARGETTEXT('Tavrix Control Test', '', 3)"), "");
    EXPECT_EQ(error, "1");
}

TEST_F(RealWindows, DrivesListsCombosAndTheEdit) {
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'ListBox1', 'FindString', 'CHERRY')"), "2");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'ListBox1', 'GetCurrentSelection', 0)",
                   {"CONTROLCOMMAND('Tavrix Control Test', '', 'ListBox1', 'SelectString', 'ban')"}),
              "banana");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'ComboBox1', 'GetCurrentSelection', 0)",
                   {"CONTROLCOMMAND('Tavrix Control Test', '', 'ComboBox1', 'SetCurrentSelection', 1)"}),
              "green");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'ListBox1', 'FindString', 'date')",
                   {"CONTROLCOMMAND('Tavrix Control Test', '', 'ListBox1', 'AddString', 'date')"}),
              "3");
    EXPECT_EQ(Eval("CONTROLCOMMAND(" + w + "'SysTabControl321', 'CurrentTab', 0)"), "1");
    EXPECT_EQ(Eval("CONTROLGETTEXT(" + w + "'Edit1')",
                   {"CONTROLSETTEXT('Tavrix Control Test', '', 'Edit1', 'new')"}),
              "new");
}

}  // namespace
}  // namespace tavrix
