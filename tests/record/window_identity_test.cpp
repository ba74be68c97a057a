// Window identity over the simulated desktop: what a capture records, which window a search activates, and
// the recorded-window check a robot run makes before each line tied to a window, on the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "playback/robot_runner.h"
#include "record/active_win_path.h"
#include "script/engine_harness.h"

namespace tavrix {
namespace {

constexpr char kNotepad[] = "C:\\Windows\\notepad.exe";

class WindowIdentity : public ::testing::Test {
  protected:
    SimWindows& windows() { return h.test.desktop.windows; }
    WindowId AddNotepad(const std::string& title, Rect rect = {0, 0, 100, 100}) {
        return windows().Add({.title = title, .className = "Notepad", .rect = rect, .programPath = kNotepad});
    }
    // A robot whose second line is tied to window record `windowIndex`; answers whether that line ran.
    bool RunRobot(int useSimilarWin, int windowIndex, const std::string& records) {
        const std::string path = folder.Join("Robot.txt");
        test::WriteBytes(path,
                         "[General]\r\nName=Robot\r\nStartKey=None\r\nEndKey=None\r\nDescription=\r\n"
                         "Enable=1\r\nRepeatOption=0\r\nRepeatTimes=1\r\nOriginalSpeed=0\r\n"
                         "UseSimilarWin=" +
                             std::to_string(useSimilarWin) +
                             "\r\nUseRecWin=1\r\n[Script]\r\n$before = 1\r\n$after = 1-> At Win [" +
                             std::to_string(windowIndex) + "]\r\n[RecWinInfo]\r\n" + records);
        CRobotRunner runner(h.test.platform, h.engine, h.script, folder.path());
        runner.RunRobotFile(path);
        return h.Global("after") == "1";
    }
    static std::string Record(int index, const std::string& title, const std::string& path = kNotepad) {
        return "WinIndex=" + std::to_string(index) + "\r\nWinTitle=" + title + "\r\nWinPath=" + path +
               "\r\nWinRect=10,20,410,320\r\n";
    }
    std::int64_t NowMs() { return h.test.desktop.clock.NowMicroseconds() / 1000; }

    test::EngineHarness h;
    test::TempFolder folder;
};

TEST_F(WindowIdentity, CapturingAControlRecordsItsTopLevelWindow) {
    const WindowId dialog = windows().Add({.title = "Save As",
                                           .className = "#32770",
                                           .rect = {5, 6, 305, 206},
                                           .programPath = "C:\\App\\app.exe"});
    const WindowId edit = windows().Add({.title = "name", .className = "Edit", .parent = dialog});
    CActiveWinPath capture(h.test.platform);
    ASSERT_TRUE(capture.CaptureWindowIdentity(edit));
    EXPECT_EQ(capture.working.Window, dialog);
    EXPECT_EQ(capture.working.WinTitle, "Save As");
    EXPECT_EQ(capture.working.WinPath, "C:\\App\\app.exe");
    EXPECT_EQ(capture.working.WinRect, (Rect{5, 6, 305, 206}));
}

TEST_F(WindowIdentity, ShellWindowsGetTheirPseudoTexts) {
    struct Case {
        const char* className;
        const char* title;
        const char* wantTitle;
        const char* wantPath;
    };
    const Case cases[] = {{"Progman", "Program Manager", "Desktop", "Program Manager"},
                          {"workerw", "", "Desktop", "Program Manager"},
                          {"Shell_TrayWnd", "", "Task Bar", "Task Bar"},
                          {"BaseBar", "", "Start Menu", "Start Menu"},
                          {"DV2ControlHost", "Start Menu", "Start Menu", "Start Menu"},
                          {"DimmedWindowClass", "", "Dimmed Desktop", "Dimmed Desktop"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const WindowId w =
            windows().Add({.title = c.title, .className = c.className, .programPath = "C:\\x.exe"});
        CActiveWinPath capture(h.test.platform);
        ASSERT_TRUE(capture.CaptureWindowIdentity(w));
        EXPECT_EQ(capture.working.WinTitle, c.wantTitle);
        EXPECT_EQ(capture.working.WinPath, c.wantPath);
        windows().CloseAt(w, 0);
    }
}

TEST_F(WindowIdentity, ExactOnlyWantsTheTitleAndSimilarTakesTheProgram) {
    const WindowId other = AddNotepad("Other - Notepad");
    RecWinInfo record{1, {}, "Order - Notepad", "c:\\windows\\NOTEPAD.EXE", {10, 20, 410, 320}};
    EXPECT_FALSE(CActiveWinPath(h.test.platform).FindAndActivateWindow(record, true));
    ASSERT_TRUE(CActiveWinPath(h.test.platform).FindAndActivateWindow(record, false));
    EXPECT_EQ(record.Window, other);
    const WindowId titled = AddNotepad("Order - Notepad");
    AddNotepad("order - notepad");
    ASSERT_TRUE(CActiveWinPath(h.test.platform).FindAndActivateWindow(record, true));
    EXPECT_EQ(record.Window, titled);
    EXPECT_EQ(h.test.desktop.input.ForegroundWindow(), titled);
    EXPECT_EQ(windows().WindowRect(titled), (Rect{10, 20, 410, 320}));
}

TEST_F(WindowIdentity, ExcludedWindowsAreSkippedAndAClosedPresetFailsAtOnce) {
    const WindowId first = AddNotepad("Doc - Notepad");
    const WindowId second = AddNotepad("Doc - Notepad");
    RecWinInfo record{2, {}, "Doc - Notepad", kNotepad, {0, 0, 50, 50}};
    CActiveWinPath search(h.test.platform);
    search.excludedWindows.push_back(first);
    ASSERT_TRUE(search.FindAndActivateWindow(record, true));
    EXPECT_EQ(record.Window, second);

    windows().CloseAt(second, NowMs());
    CActiveWinPath preset(h.test.platform);
    preset.exactWindow = second;
    EXPECT_FALSE(preset.FindAndActivateWindow(record, false));
}

TEST_F(WindowIdentity, DesktopSearchPressesWinD) {
    RecWinInfo record{0, WindowId{77}, "Desktop", "program manager", {}};
    ASSERT_TRUE(CActiveWinPath(h.test.platform).FindAndActivateWindow(record, true));
    EXPECT_FALSE(record.Window);
    std::string keys;
    for (const InputEvent& e : h.test.desktop.input.Log()) {
        if (e.kind == InputEvent::Kind::Key) {
            keys += ((e.flags & key::kEventKeyUp) ? "-" : "+") + std::to_string(e.vk) + " ";
        }
    }
    EXPECT_EQ(keys, "+91 +68 -68 -91 ");
}

TEST_F(WindowIdentity, CheckActivatesTheRecordedWindowBeforeTheLine) {
    const WindowId window = AddNotepad("Order form - Notepad");
    EXPECT_TRUE(RunRobot(0, 0, Record(1, "Order form - Notepad")));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
    EXPECT_EQ(h.test.desktop.input.ForegroundWindow(), window);
    EXPECT_EQ(windows().WindowRect(window), (Rect{10, 20, 410, 320}));
}

TEST_F(WindowIdentity, CheckTakesASimilarWindowOnlyWhenAllowed) {
    AddNotepad("Another - Notepad");
    EXPECT_TRUE(RunRobot(1, 0, Record(1, "Order form - Notepad")));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
}

TEST_F(WindowIdentity, MissingWindowShowsTheMessageAfterFortyAttempts) {
    struct Case {
        int useSimilarWin;
        const char* advice;
    };
    const Case cases[] = {
        {0,
         "If the window title changes every time you run the robot, edit the robot and check the option "
         "'Enable to run with other similar files or window titles'."},
        {1,
         "If inputs do not associate with any window, edit the robot and uncheck the option 'Enable RecWin "
         "Technology for this robot'."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useSimilarWin);
        const std::size_t boxesBefore = h.Boxes().size();
        const std::int64_t start = NowMs();
        EXPECT_FALSE(RunRobot(c.useSimilarWin, 0, Record(1, "Order form - Notepad", "C:\\gone.exe")));
        EXPECT_GE(NowMs() - start, 20000);
        EXPECT_LT(NowMs() - start, 21000);
        ASSERT_EQ(h.Boxes().size(), boxesBefore + 1);
        EXPECT_EQ(h.Boxes().back().caption, "Tavrix Error");
        EXPECT_EQ(h.Boxes().back().text,
                  std::string("Cannot find window or application titled 'Order form - Notepad' "
                              "that was open during recording.\n\n") +
                      c.advice);
        EXPECT_EQ(h.Global("before"), "1");
    }
}

TEST_F(WindowIdentity, MarkerBeyondTheRecordsEndsTheRunSilently) {
    AddNotepad("Order form - Notepad");
    EXPECT_FALSE(RunRobot(0, 3, Record(1, "Order form - Notepad")));
    EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
}

}  // namespace
}  // namespace tavrix
