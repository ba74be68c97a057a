// The record dialog under Wine with tavrix.dll loaded from beside this program: its states as the user sees
// them, a real click and keys (xdotool) recorded into lines and a window record, and the hook released on
// every way out. Message boxes go to simulated dialogs, so that none waits for an answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/host/platform_host.h"
#include "platform/sim/sim_dialogs.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_input_hook.h"
#include "platform/win32/win32_window.h"
#include "support/win32_message_pump.h"
#include "support/win32_screen_picture.h"
#include "support/win32_unix_program.h"
#include "ui/win32/record_robot_dlg.h"
#include "ui/win32/record_robot_dlg_ids.h"

namespace tavrix {
namespace {

constexpr char kClassName[] = "TavrixRecordTarget";
constexpr char kTitle[] = "Tavrix record target";
// Generous: xdotool and Wine take seconds on a busy machine.
constexpr DWORD kWaitMs = 90000;

// The window the user clicks and types into while recording.
class Target : public win32::Window {
  public:
    HWND Create() {
        WNDCLASSEXA cls{};
        cls.lpszClassName = kClassName;
        cls.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
        if (!win32::RegisterWindowClass(cls)) return nullptr;
        return win32::Window::Create(kClassName, kTitle, WS_POPUP | WS_VISIBLE, 0, 0, 0, 1000, 700, nullptr,
                                     nullptr, GetModuleHandleA(nullptr));
    }
};

class RecordDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(target.Create(), nullptr);
        ASSERT_TRUE(test::BringWindowToFront(target.hwnd(), 10000));
    }
    HWND Open(win32::CRecordRobotDlg& dialog) {
        return dialog.CreateModeless(GetModuleHandleA(nullptr), IDD_RECORD_ROBOT, nullptr);
    }
    bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
    void Click(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
    // Start, stop and the detail-moves box, enabled or not.
    std::vector<bool> Controls(HWND dialog) {
        return {Enabled(dialog, IDC_RECORD_START), Enabled(dialog, IDC_RECORD_STOP),
                Enabled(dialog, IDC_RECORD_DETAIL_MOVES)};
    }

    SimDialogs boxes;
    PlatformHost host{&boxes};
    Target target;
};

TEST_F(RecordDialog, RecordsAClickAndKeysInAnotherWindowUntilStop) {
    // Found beside this program, as the program finds it beside itself.
    Win32InputHook hook;
    win32::CRecordRobotDlg dialog(host.platform(), hook, false);
    const HWND d = Open(dialog);
    ASSERT_NE(d, nullptr);
    char caption[64] = {};
    GetWindowTextA(d, caption, sizeof caption);
    EXPECT_STREQ(caption, "Record keyboard and mouse actions");
    EXPECT_TRUE(IsWindowVisible(d));
    EXPECT_TRUE(GetWindowLongPtrA(d, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(Controls(d), (std::vector<bool>{true, false, true}));

    Click(d, IDC_RECORD_START);
    EXPECT_TRUE(hook.IsInstalled());
    EXPECT_EQ(Controls(d), (std::vector<bool>{false, true, false}));
    test::SaveScreen(d, TAVRIX_SCREENS_DIR, "record_dialog_recording");

    // Clicks while the dialog is in front are not recorded (they are start and stop), so the user's window
    // comes to the front first.
    ASSERT_TRUE(test::BringWindowToFront(target.hwnd(), 10000));

    ASSERT_TRUE(test::StartUnixProgram(
        "/usr/bin/xdotool",
        std::string("search --sync --limit 1 --name \"") + kTitle +
            "\" windowfocus --sync %1 mousemove --sync 200 150 click 1 type --delay 60 ab"));
    ASSERT_TRUE(test::PumpUntil(
        [&] { return !dialog.Lines().empty() && dialog.Lines().back() == "Key Up B"; }, kWaitMs));

    Click(d, IDC_RECORD_STOP);
    EXPECT_FALSE(IsWindow(d));
    EXPECT_FALSE(hook.IsInstalled());
    EXPECT_EQ(dialog.session()->state(), RecordSession::State::Stopped);
    EXPECT_TRUE(boxes.Shown().empty());

    // The waits depend on the machine's pace; the actions do not. The pointer's way to the click comes
    // first, ending where it clicked.
    std::vector<std::string> actions;
    for (const std::string& line : dialog.Lines()) {
        if (line.rfind("Wait ", 0) != 0) actions.push_back(line);
    }
    const auto click = std::find(actions.begin(), actions.end(), "Mouse Left Down At Win [0]");
    ASSERT_NE(click, actions.end()) << ::testing::PrintToString(dialog.Lines());
    ASSERT_NE(click, actions.begin());
    EXPECT_EQ(click[-1], "Mouse move to 200, 150");
    for (auto line = actions.begin(); line != click; ++line) EXPECT_EQ(line->rfind("Mouse move to ", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(click, actions.end()),
              (std::vector<std::string>{"Mouse Left Down At Win [0]", "Mouse Left Up", "Key Down A",
                                        "Key Up A", "Key Down B", "Key Up B"}));

    ASSERT_EQ(dialog.WindowRecords().size(), 1u);
    const RecWinInfo& window = dialog.WindowRecords()[0];
    EXPECT_EQ(window.WinIndex, 1);
    EXPECT_EQ(window.WinTitle, kTitle);
    EXPECT_EQ(window.WinRect, (Rect{0, 0, 1000, 700}));
    std::string path = window.WinPath;
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(path.ends_with("\\record_dialog_tests.exe")) << window.WinPath;
}

TEST_F(RecordDialog, EveryWayOutOfARecordingReleasesTheHook) {
    struct Case {
        const char* name;
        std::function<void(HWND)> wayOut;
    };
    const Case cases[] = {
        {"Esc",
         [](HWND d) {
             MSG esc{GetDlgItem(d, IDC_RECORD_STOP), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
             IsDialogMessageA(d, &esc);
         }},
        {"the close box", [](HWND d) { SendMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"the window going", [](HWND d) { DestroyWindow(d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Win32InputHook hook;
        win32::CRecordRobotDlg dialog(host.platform(), hook, false);
        const HWND d = Open(dialog);
        ASSERT_NE(d, nullptr);
        Click(d, IDC_RECORD_START);
        ASSERT_TRUE(hook.IsInstalled());
        c.wayOut(d);
        // The close box reaches the dialog as a posted command.
        EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(d); }, kWaitMs));
        EXPECT_FALSE(hook.IsInstalled());
        EXPECT_EQ(dialog.session()->state(), RecordSession::State::Cancelled);
        EXPECT_TRUE(dialog.Lines().empty());
    }
}

TEST_F(RecordDialog, WithoutTheLibraryStartSaysSoAndTheDialogStaysIdle) {
    Win32InputHook hook("tavrix_absent.dll");
    win32::CRecordRobotDlg dialog(host.platform(), hook, false);
    const HWND d = Open(dialog);
    ASSERT_NE(d, nullptr);
    Click(d, IDC_RECORD_START);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Failed to load tavrix.dll.");
    EXPECT_EQ(boxes.Shown()[0].caption, "Tavrix");
    EXPECT_EQ(Controls(d), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(dialog.session()->state(), RecordSession::State::Idle);
}

TEST_F(RecordDialog, TheHelpLinkNamesTheMissingHelpPage) {
    Win32InputHook hook;
    win32::CRecordRobotDlg dialog(host.platform(), hook, false);
    const HWND d = Open(dialog);
    ASSERT_NE(d, nullptr);
    const HWND link = GetDlgItem(d, IDC_RECORD_HELP);
    ASSERT_TRUE(GetWindowLongPtrA(link, GWL_STYLE) & SS_NOTIFY);
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_RECORD_HELP, STN_CLICKED), reinterpret_cast<LPARAM>(link));
    // No help page is installed beside the test program.
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder = program;
    folder.erase(folder.find_last_of('\\'));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Unable to load web " + folder + "\\Help\\howtouse.html.");
    EXPECT_FALSE(hook.IsInstalled());
}

TEST_F(RecordDialog, HiddenRecordingStartsByItselfAndNeverShows) {
    Win32InputHook hook;
    win32::CRecordRobotDlg dialog(host.platform(), hook, true);
    const HWND d = Open(dialog);
    ASSERT_NE(d, nullptr);
    bool everShown = false;
    ASSERT_TRUE(test::PumpUntil(
        [&] {
            everShown = everShown || IsWindowVisible(d);
            return hook.IsInstalled();
        },
        kWaitMs));
    EXPECT_FALSE(everShown);
    EXPECT_FALSE(IsWindowVisible(d));
    // The stop hotkey's owner ends it.
    dialog.Stop();
    EXPECT_FALSE(IsWindow(d));
    EXPECT_FALSE(hook.IsInstalled());
    EXPECT_EQ(dialog.session()->state(), RecordSession::State::Stopped);
}

}  // namespace
}  // namespace tavrix
