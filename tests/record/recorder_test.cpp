// The recorder over the simulated desktop: event sequences on the virtual clock in, action descriptions and
// window records out. One table per behaviour; each row is a sequence of events and the lines it must give.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "record/hook_messages.h"
#include "record/recorder.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

constexpr char kMark[] = "=> [remove on faster speed]";

// One reported input event at a time on the virtual clock, or a change of the foreground window.
struct Event {
    enum Kind { Mouse, Key, Focus };
    Kind kind;
    std::int64_t atMs;
    std::uint64_t wParam = 0;
    std::uint64_t lParam = 0;
    const char* window = nullptr;  // the target of a button event, or the new foreground window
};

Event Move(std::int64_t at, int x, int y) {
    return {Event::Mouse, at, hook::kMouseMove, hook::PackPoint(x, y)};
}
Event Mouse(std::int64_t at, unsigned message, const char* window = "notepad") {
    return {Event::Mouse, at, message, 0, window};
}
Event Wheel(std::int64_t at, bool up) {
    return {Event::Mouse, at, hook::kWheel, hook::PackWheel(up)};
}
Event Down(std::int64_t at, int key) {
    return {Event::Key, at, static_cast<std::uint64_t>(key), hook::PackKeyTransition(true)};
}
Event Up(std::int64_t at, int key) {
    return {Event::Key, at, static_cast<std::uint64_t>(key), hook::PackKeyTransition(false)};
}
Event Focus(std::int64_t at, const char* window) {
    return {Event::Focus, at, 0, 0, window};
}

struct WantWindow {
    int winIndex;
    const char* window;
};

struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> lines;
    std::vector<WantWindow> windows = {};
    bool detailMoves = false;
    bool hiddenStart = false;
    bool stop = true;  // the lines after the stop step; otherwise as they stand after the last event
};

std::string W(int ms, bool mark = false) {
    return "Wait " + std::to_string(ms) + " milliseconds" + (mark ? kMark : "");
}
std::string M(const char* line) {
    return std::string(line) + kMark;
}

class Recording : public ::testing::Test {
  protected:
    Recording() {
        auto add = [this](const char* name, SimWindowSpec spec) { named[name] = windows().Add(spec); };
        add("notepad", {.title = "Untitled - Notepad",
                        .className = "Notepad",
                        .rect = {10, 20, 410, 320},
                        .programPath = "C:\\Windows\\notepad.exe"});
        add("notepad.edit", {.title = "",
                             .className = "Edit",
                             .parent = named["notepad"],
                             .programPath = "C:\\Windows\\notepad.exe"});
        add("notepad2", {.title = "notes.txt - Notepad",
                         .className = "Notepad",
                         .rect = {50, 60, 450, 360},
                         .programPath = "C:\\Windows\\notepad.exe"});
        add("calc", {.title = "Calculator",
                     .className = "CalcFrame",
                     .rect = {0, 0, 200, 300},
                     .programPath = "C:\\Windows\\calc.exe"});
        add("dialog", {.title = "Record keyboard and mouse actions",
                       .className = "#32770",
                       .programPath = "C:\\Tavrix\\tavrix.exe"});
        add("dialog.start", {.title = "start",
                             .className = "Button",
                             .parent = named["dialog"],
                             .programPath = "C:\\Tavrix\\tavrix.exe"});
        desktop().input.SetForeground(named["notepad"]);
    }
    SimDesktop& desktop() { return tp.desktop; }
    SimWindows& windows() { return tp.desktop.windows; }
    WindowId Named(const char* name) { return name ? named.at(name) : WindowId{}; }

    // Starts at virtual time `startMs`; every event's time counts from there.
    void Play(Recorder& recorder, const std::vector<Event>& events, bool detailMoves,
              std::int64_t startMs = 0) {
        desktop().clock.Advance(startMs - desktop().clock.NowMicroseconds() / 1000);
        recorder.Start(detailMoves);
        for (const Event& e : events) {
            desktop().clock.Advance(startMs + e.atMs - desktop().clock.NowMicroseconds() / 1000);
            switch (e.kind) {
                case Event::Mouse:
                    recorder.OnMouseEvent(e.wParam, e.window ? Named(e.window).value : e.lParam);
                    break;
                case Event::Key:
                    recorder.OnKeyboardEvent(e.wParam, e.lParam);
                    break;
                case Event::Focus:
                    desktop().input.SetForeground(Named(e.window));
                    break;
            }
        }
    }

    void Check(const Case& c, std::int64_t startMs = 1000) {
        SCOPED_TRACE(c.name);
        desktop().input.SetForeground(Named("notepad"));
        Recorder recorder(tp.platform, Named("dialog"), c.hiddenStart);
        Play(recorder, c.events, c.detailMoves, startMs);
        if (c.stop) recorder.Stop({});
        EXPECT_EQ(recorder.Lines(), c.lines);
        std::vector<RecWinInfo> want;
        for (const WantWindow& w : c.windows) {
            const WindowId id = Named(w.window);
            want.push_back({.WinIndex = w.winIndex,
                            .Window = id,
                            .WinTitle = windows().Title(id, 260),
                            .WinPath = *windows().ProgramPath(id),
                            .WinRect = *windows().WindowRect(id)});
        }
        EXPECT_EQ(recorder.WindowRecords(), want);
    }

    test::TestPlatform tp;
    std::map<std::string, WindowId> named;
};

using hook::kLeftDown, hook::kLeftUp, hook::kRightDown, hook::kRightUp, hook::kLeftDoubleClick;
constexpr int kA = 65, kB = 66, kR = 82, kS = 83, kTab = 9, kCtrl = 17, kAlt = 18, kLCtrl = 162, kLAlt = 164;

TEST_F(Recording, MouseWaitsAndClicks) {
    const Case cases[] = {
        {"a click gives move, wait, down with the window, wait, up",
         {Move(0, 100, 200), Mouse(300, kLeftDown), Mouse(400, kLeftUp)},
         {"Mouse move to 100, 200", W(300), "Mouse Left Down At Win [0]", W(100), "Mouse Left Up"},
         {{1, "notepad"}}},
        {"a second click in the same window adds no record and no suffix",
         {Mouse(0, kLeftDown), Mouse(100, kLeftUp), Mouse(700, kLeftDown), Mouse(800, kLeftUp)},
         {"Mouse Left Down At Win [0]", W(100), "Mouse Left Up", W(600), "Mouse Left Down", W(100),
          "Mouse Left Up"},
         {{1, "notepad"}}},
        {"50 ms since the last event is no wait, 51 is one",
         {Mouse(0, kLeftDown), Mouse(50, kLeftUp), Mouse(101, kLeftDown), Mouse(152, kLeftUp)},
         {"Mouse Left Down At Win [0]", "Mouse Left Up", W(51), "Mouse Left Down", W(51), "Mouse Left Up"},
         {{1, "notepad"}}},
        {"a click on a control is recorded for its top-level window",
         {Mouse(0, kLeftDown, "notepad.edit"), Mouse(60, kLeftUp, "notepad.edit"), Mouse(70, kLeftDown)},
         {"Mouse Left Down At Win [0]", W(60), "Mouse Left Up", "Mouse Left Down"},
         {{1, "notepad"}}},
        {"right button, double-click and the wheel",
         {Mouse(0, kRightDown), Mouse(10, kRightUp), Mouse(20, kLeftDoubleClick), Wheel(30, true),
          Wheel(100, false)},
         {"Mouse Right Down At Win [0]", "Mouse Right Up", "Mouse Double Click", "Mouse Scroll Up", W(70),
          "Mouse Scroll Down"},
         {{1, "notepad"}}},
        {"non-client messages count as their client ones",
         {{Event::Mouse, 0, hook::kNonClientMove, hook::PackPoint(5, 6)},
          Mouse(100, hook::kNonClientLeftDown),
          Mouse(110, hook::kNonClientLeftUp),
          Mouse(120, hook::kNonClientLeftDoubleClick),
          Mouse(130, hook::kNonClientRightDown),
          Mouse(140, hook::kNonClientRightUp)},
         {"Mouse move to 5, 6", W(100), "Mouse Left Down At Win [0]", "Mouse Left Up", "Mouse Double Click",
          "Mouse Right Down", "Mouse Right Up"},
         {{1, "notepad"}}},
        {"middle and extra buttons and the right double-click leave nothing, not even time",
         {Mouse(0, kLeftUp), Mouse(500, 519), Mouse(600, 520), Mouse(700, 518), Mouse(800, 523),
          Mouse(830, kLeftUp)},
         {"Mouse Left Up", W(830), "Mouse Left Up"}},
        {"a window whose identity cannot be taken gives no suffix and no record",
         {{Event::Mouse, 0, kLeftDown, 0xDEAD}, Mouse(10, kLeftUp), Mouse(20, kLeftDown)},
         {"Mouse Left Down", "Mouse Left Up", "Mouse Left Down At Win [0]"},
         {{1, "notepad"}}},
        {"the tick count wrapping between events still gives the time between",
         {Mouse(0, kLeftUp), Mouse(400, kLeftUp)},
         {"Mouse Left Up", W(400), "Mouse Left Up"}},
    };
    for (const Case& c : cases) {
        if (std::string(c.name).starts_with("the tick count")) {
            // Started 200 ms before the 32-bit millisecond count wraps.
            Check(c, 0x1'0000'0000LL - 200);
        } else {
            Check(c);
        }
    }
}

TEST_F(Recording, TheRecordDialogIsNotRecorded) {
    const Case cases[] = {
        {"clicks on the dialog and its controls are dropped without touching the timing",
         {Mouse(0, kLeftUp), Mouse(100, kLeftDown, "dialog.start"), Mouse(200, kLeftUp, "dialog"),
          Mouse(230, kLeftUp)},
         {"Mouse Left Up", W(230), "Mouse Left Up"}},
        {"with the dialog in front, wheel and keys are dropped, moves and the click that leaves it are not",
         {Focus(0, "dialog"), Mouse(0, kLeftDown), Wheel(10, true), Down(20, kA), Up(30, kA), Move(40, 7, 8),
          Focus(50, "notepad"), Mouse(60, kLeftUp), Down(300, kA)},
         {"Mouse Left Down At Win [0]", "Mouse move to 7, 8", "Mouse Left Up", W(240, true), "Key Down A"},
         {{1, "notepad"}},
         false,
         false,
         false},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(Recording, KeyWaitsAndWindows) {
    const Case cases[] = {
        {"a and b typed quickly: the suffix only on the first key down",
         {Down(0, kA), Up(50, kA), Down(100, kB), Up(150, kB)},
         {"Key Down A At Win [0]", "Key Up A", "Key Down B", "Key Up B"},
         {{1, "notepad"}}},
        {"waits before a key down: none up to 200, marked from 201 to 799, plain from 800",
         {Down(0, kA), Up(10, kA), Down(210, kA), Up(220, kA), Down(421, kA), Up(431, kA), Down(1230, kA),
          Up(1240, kA), Down(2040, kA), Up(2050, kA)},
         {"Key Down A At Win [0]", "Key Up A", "Key Down A", "Key Up A", W(201, true), "Key Down A",
          "Key Up A", W(799, true), "Key Down A", "Key Up A", W(800), "Key Down A", "Key Up A"},
         {{1, "notepad"}}},
        {"a wait before a key up is never marked",
         {Down(0, kA), Up(201, kA), Down(300, kB), Up(1300, kB)},
         {"Key Down A At Win [0]", W(201), "Key Up A", "Key Down B", W(1000), "Key Up B"},
         {{1, "notepad"}}},
        {"Tab is followed by a fixed wait",
         {Down(0, kTab), Up(30, kTab), Down(60, kA), Up(70, kA)},
         {"Key Down <Tab> At Win [0]", "Wait 200 milliseconds", "Key Up <Tab>", "Key Down A", "Key Up A"},
         {{1, "notepad"}}},
        {"keys go to the foreground window; a change of window suffixes the next key down only",
         {Down(0, kA), Up(10, kA), Focus(15, "calc"), Up(20, kB), Down(30, kB), Up(40, kB), Down(50, kA),
          Up(60, kA)},
         {"Key Down A At Win [0]", "Key Up A", "Key Up B", "Key Down B At Win [1]", "Key Up B", "Key Down A",
          "Key Up A"},
         {{1, "notepad"}, {1, "calc"}}},
        {"a key without a name and a transition other than down and up leave nothing",
         {Down(0, kA), Down(10, 7), Up(20, 7), Down(30, 300), {Event::Key, 40, kB, 0x1230000}, Up(500, kA)},
         {"Key Down A At Win [0]", W(500), "Key Up A"},
         {{1, "notepad"}}},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(Recording, WindowRecordsAndTheirIndexes) {
    const Case cases[] = {
        {"two windows of one program alternately: indexes 1 and 2, then 1 again in a new record",
         {Mouse(0, kLeftDown, "notepad"), Mouse(10, kLeftDown, "notepad2"), Mouse(20, kLeftDown, "notepad")},
         {"Mouse Left Down At Win [0]", "Mouse Left Down At Win [1]", "Mouse Left Down At Win [2]"},
         {{1, "notepad"}, {2, "notepad2"}, {1, "notepad"}},
         false,
         false,
         false},
        {"another program starts at 1; the third window of a program gets 1 + the windows seen of it",
         {Mouse(0, kLeftDown, "notepad"), Mouse(10, kLeftDown, "calc"), Mouse(20, kLeftDown, "notepad2"),
          Mouse(30, kLeftDown, "calc")},
         {"Mouse Left Down At Win [0]", "Mouse Left Down At Win [1]", "Mouse Left Down At Win [2]",
          "Mouse Left Down At Win [3]"},
         {{1, "notepad"}, {1, "calc"}, {2, "notepad2"}, {1, "calc"}},
         false,
         false,
         false},
        {"button ups never carry a window",
         {Mouse(0, kLeftDown, "notepad"), Mouse(10, kLeftUp, "calc"), Mouse(20, kRightUp, "calc"),
          Mouse(30, kRightDown, "calc")},
         {"Mouse Left Down At Win [0]", "Mouse Left Up", "Mouse Right Up", "Mouse Right Down At Win [1]"},
         {{1, "notepad"}, {1, "calc"}},
         false,
         false,
         false},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(Recording, MouseMoves) {
    const Case cases[] = {
        {"moves within 20 ms of the last line merge into the position written at the next flush",
         {Move(0, 0, 0), Move(5, 5, 5), Move(10, 10, 10), Move(15, 15, 15), Mouse(100, kLeftDown)},
         {"Mouse move to 0, 0", "Mouse move to 15, 15", W(85), "Mouse Left Down At Win [0]"},
         {{1, "notepad"}}},
        {"with detail moves every move is written, marked after the first",
         {Move(0, 0, 0), Move(5, 5, 5), Move(10, 10, 10), Move(15, 15, 15), Mouse(100, kLeftDown)},
         {"Mouse move to 0, 0", M("Mouse move to 5, 5"), M("Mouse move to 10, 10"), "Mouse move to 15, 15",
          W(85), "Mouse Left Down At Win [0]"},
         {{1, "notepad"}},
         true},
        {"merging counts from the last written line, not from the last move",
         {Move(0, 0, 0), Move(15, 1, 1), Move(25, 2, 2), Move(35, 3, 3)},
         {"Mouse move to 0, 0", M("Mouse move to 2, 2")},
         {},
         false,
         false,
         false},
        {"a pause between moves gives a marked wait; the pending move is the last marked line",
         {Move(0, 0, 0), Move(300, 1, 1)},
         {"Mouse move to 0, 0", W(300, true), M("Mouse move to 1, 1")},
         {},
         false,
         false,
         false},
        {"a move after another line is plain and ends the pending move",
         {Move(0, 0, 0), Move(30, 1, 1), Mouse(40, kLeftUp), Move(45, 2, 2), Mouse(200, kLeftUp)},
         {"Mouse move to 0, 0", "Mouse move to 1, 1", "Mouse Left Up", "Mouse move to 2, 2", W(155),
          "Mouse Left Up"}},
        {"a move, a pause and a click: the move before the click loses its mark by the flush",
         {Move(0, 0, 0), Move(30, 9, 9), Mouse(500, kLeftDown), Mouse(520, kLeftUp)},
         {"Mouse move to 0, 0", "Mouse move to 9, 9", W(470), "Mouse Left Down At Win [0]", "Mouse Left Up"},
         {{1, "notepad"}}},
        {"a marked move before a wait loses its mark at stop",
         {Move(0, 0, 0), Move(100, 1, 1), Move(200, 2, 2), Mouse(300, kLeftUp)},
         {"Mouse move to 0, 0", W(100, true), "Mouse move to 1, 1", W(100, true), "Mouse move to 2, 2",
          W(100), "Mouse Left Up"}},
        {"a merged last position is written at stop",
         {Move(0, 0, 0), Move(5, 5, 5), Move(10, 10, 10)},
         {"Mouse move to 0, 0", "Mouse move to 10, 10"}},
        {"the last marked move loses its mark at stop",
         {Move(0, 0, 0), Move(30, 3, 3)},
         {"Mouse move to 0, 0", "Mouse move to 3, 3"}},
        {"coordinates left of and above the primary screen stay negative",
         {Move(0, -1280, -5), Move(300, 65535, 32767)},
         {"Mouse move to -1280, -5", W(300, true), "Mouse move to -1, 32767"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(Recording, HiddenRecordingIgnoresTheRecordHotkey) {
    const Case cases[] = {
        {"the releases of Ctrl, Alt and R before the first event leave no line and no wait",
         {Up(0, kR), Up(20, kLCtrl), Up(40, kLAlt), Up(60, kCtrl), Up(80, kAlt), Up(90, 163), Up(95, 165),
          Down(2000, kA), Up(2010, kA)},
         {"Key Down A At Win [0]", "Key Up A"},
         {{1, "notepad"}},
         false,
         true},
        {"after the first real event they are recorded",
         {Down(0, kA), Up(10, kA), Up(20, kLCtrl), Up(30, kR)},
         {"Key Down A At Win [0]", "Key Up A", "Key Up <L Ctrl>", "Key Up R"},
         {{1, "notepad"}},
         false,
         true},
        {"a mouse event is a first event too",
         {Mouse(0, kLeftUp), Up(10, kLCtrl)},
         {"Mouse Left Up", "Key Up <L Ctrl>"},
         {},
         false,
         true},
        {"other keys released first are recorded",
         {Up(0, kS), Up(10, kR)},
         {"Key Up S", "Key Up R"},
         {},
         false,
         true},
        {"without hidden recording the releases are recorded; leading Ctrl and Alt ones go at stop",
         {Up(0, kCtrl), Up(20, kAlt), Up(40, kR), Down(2000, kA), Up(2010, kA)},
         {"Key Up R", W(1960), "Key Down A At Win [0]", "Key Up A"},
         {{1, "notepad"}}},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(Recording, StopCleansTheLines) {
    const Case cases[] = {
        {"the keys of the stop hotkey, still held, leave no line",
         {Down(0, kA), Up(10, kA), Down(900, kLCtrl), Down(910, kLAlt), Down(920, kS)},
         {"Key Down A At Win [0]", "Key Up A"},
         {{1, "notepad"}}},
        {"a key down whose key up is the last line stays",
         {Down(0, kA), Up(400, kA)},
         {"Key Down A At Win [0]", W(400), "Key Up A"},
         {{1, "notepad"}}},
        {"an unreleased key is removed also in the middle; a later release of another key does not count",
         {Down(0, kLCtrl), Down(10, kA), Up(20, kA), Mouse(30, kLeftUp)},
         {"Key Down A", "Key Up A", "Mouse Left Up"},
         {{1, "notepad"}}},
        {"a key released only before it went down again is unreleased",
         {Down(0, kB), Up(10, kB), Down(20, kB), Mouse(30, kLeftUp)},
         {"Key Down B At Win [0]", "Key Up B", "Mouse Left Up"},
         {{1, "notepad"}}},
        {"leading Ctrl and Alt releases go, passing over waits, up to the first other line",
         {Up(0, kCtrl), Up(300, kAlt), Up(600, kLCtrl), Up(700, kCtrl)},
         {W(300), W(300), "Key Up <L Ctrl>", "Key Up <Ctrl>"}},
        {"trailing waits and key downs go; a Tab's wait after its key down goes with it",
         {Mouse(0, kLeftUp), Down(500, kTab)},
         {"Mouse Left Up"},
         {{1, "notepad"}}},
        {"an empty recording stays empty", {}, {}},
        {"only the hotkey's releases: nothing is left", {Up(0, kCtrl), Up(500, kAlt)}, {}},
    };
    for (const Case& c : cases) Check(c);
}

TEST_F(Recording, StopReleasesTheHookBetweenTheCleanUpAndTheMoveFixUp) {
    Recorder recorder(tp.platform, Named("dialog"), false);
    Play(recorder, {Up(0, kCtrl), Move(300, 0, 0), Move(400, 1, 1), Move(500, 2, 2), Down(520, kA)}, false);
    const std::vector<std::string> beforeStop = {
        "Key Up <Ctrl>",         W(300),       "Mouse move to 0, 0", W(100, true),
        M("Mouse move to 1, 1"), W(100, true), "Mouse move to 2, 2", "Key Down A At Win [0]"};
    ASSERT_EQ(recorder.Lines(), beforeStop);
    std::vector<std::string> atRelease;
    int releases = 0;
    recorder.Stop([&] {
        ++releases;
        atRelease = recorder.Lines();
    });
    EXPECT_EQ(releases, 1);
    // Unreleased key, leading release and trailing lines are gone before the hook is released ...
    EXPECT_EQ(atRelease,
              (std::vector<std::string>{W(300), "Mouse move to 0, 0", W(100, true), M("Mouse move to 1, 1"),
                                        W(100, true), "Mouse move to 2, 2"}));
    // ... and the marks of moves before waits after it.
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{W(300), "Mouse move to 0, 0", W(100, true), "Mouse move to 1, 1",
                                        W(100, true), "Mouse move to 2, 2"}));
}

TEST_F(Recording, StartingAgainForgetsTheLastRecording) {
    Recorder recorder(tp.platform, Named("dialog"), false);
    Play(recorder, {Mouse(0, kLeftDown), Mouse(10, kLeftUp)}, false);
    Play(recorder, {Mouse(5000, kLeftDown, "calc")}, false, 10'000);
    EXPECT_EQ(recorder.Lines(), std::vector<std::string>{"Mouse Left Down At Win [0]"});
    ASSERT_EQ(recorder.WindowRecords().size(), 1u);
    EXPECT_EQ(recorder.WindowRecords()[0].WinTitle, "Calculator");
}

TEST(RecordedActionList, BracketsTheLinesWithCommentsAndLeavesAnEmptyRecordingEmpty) {
    EXPECT_EQ(RecordedActionList({}), std::vector<std::string>{});
    EXPECT_EQ(RecordedActionList({"", ""}), std::vector<std::string>{});
    EXPECT_EQ(RecordedActionList({"Mouse Left Up", "", "Key Up A"}),
              (std::vector<std::string>{"Comment: ==== Start recorded actions ====", "Mouse Left Up",
                                        "Key Up A", "Comment: ==== End of recorded actions ===="}));
}

}  // namespace
}  // namespace tavrix
