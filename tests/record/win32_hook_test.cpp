// tavrix.dll under Wine with real input: xdotool, started from here, gives the X focus to a window of ours,
// moves, clicks, turns the wheel and types; the hook library must post every event to that window, with the
// contents the recorder reads, complete and in the order the events happened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_input_hook.h"
#include "platform/win32/win32_window.h"
#include "record/hook_messages.h"
#include "support/win32_message_pump.h"
#include "support/win32_unix_program.h"

namespace tavrix {
namespace {

constexpr char kClassName[] = "TavrixHookTarget";
constexpr char kTitle[] = "Tavrix hook target";
// Generous: a burst takes xdotool and Wine a few seconds on a busy machine.
constexpr DWORD kWaitMs = 90000;

struct HookMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const HookMessage&) const = default;
};

void PrintTo(const HookMessage& m, std::ostream* os) {
    *os << "{" << m.message << ", " << m.wParam << ", " << std::hex << m.lParam << std::dec << "}";
}

// A window that keeps every message the hook library posts to it, in arrival order.
class HookTarget : public win32::Window {
  public:
    HWND Create() {
        WNDCLASSEXA cls{};
        cls.lpszClassName = kClassName;
        if (!win32::RegisterWindowClass(cls)) return nullptr;
        return win32::Window::Create(kClassName, kTitle, WS_POPUP | WS_VISIBLE, 0, 0, 0, 1000, 700, nullptr,
                                     nullptr, GetModuleHandleA(nullptr));
    }
    std::vector<HookMessage> received;
    std::vector<WPARAM> keysReleased;

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM w, LPARAM l) override {
        if (msg == hook::kMouseEventMessage || msg == hook::kKeyboardEventMessage) {
            received.push_back({msg, w, l});
            return 0;
        }
        if (msg == WM_KEYUP) keysReleased.push_back(w);
        return win32::Window::HandleMessage(msg, w, l);
    }
};

bool StartXdotool(const std::string& arguments) {
    return test::StartUnixProgram("/usr/bin/xdotool", arguments);
}

// xdotool's commands that give the X focus to our window first: keys reach Wine only through it.
std::string FocusOurWindow() {
    return std::string("search --sync --limit 1 --name \"") + kTitle + "\" windowfocus --sync %1 ";
}

HookMessage Key(WPARAM code, bool down) {
    return {hook::kKeyboardEventMessage, code, static_cast<LPARAM>(hook::PackKeyTransition(down))};
}

class HookLibrary : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(target.Create(), nullptr);
        ASSERT_TRUE(test::BringWindowToFront(target.hwnd(), 10000));
        ASSERT_TRUE(hook.Install(win32::ToWindowId(target.hwnd())));
    }
    // The messages other than moves, once `count` of them have arrived.
    std::vector<HookMessage> WaitForNonMoves(std::size_t count) {
        std::vector<HookMessage> found;
        test::PumpUntil(
            [&] {
                found.clear();
                for (const HookMessage& m : target.received) {
                    if (!(m.message == hook::kMouseEventMessage && m.wParam == hook::kMouseMove))
                        found.push_back(m);
                }
                return found.size() >= count;
            },
            kWaitMs);
        return found;
    }

    HookTarget target;
    // Found beside the test program, as the program finds it beside itself.
    Win32InputHook hook;
};

TEST_F(HookLibrary, PostsMovesClicksWheelAndKeysWithTheirContentsInOrder) {
    ASSERT_TRUE(
        StartXdotool(FocusOurWindow() +
                     "mousemove --sync 200 150 click 1 mousemove --sync 300 250 click 3 click 4 click 5 "
                     "type --delay 20 ab"));
    const LPARAM window = reinterpret_cast<LPARAM>(target.hwnd());
    const std::vector<HookMessage> want = {{hook::kMouseEventMessage, hook::kLeftDown, window},
                                           {hook::kMouseEventMessage, hook::kLeftUp, window},
                                           {hook::kMouseEventMessage, hook::kRightDown, window},
                                           {hook::kMouseEventMessage, hook::kRightUp, window},
                                           {hook::kMouseEventMessage, hook::kWheel, 1},
                                           {hook::kMouseEventMessage, hook::kWheel, 0},
                                           Key('A', true),
                                           Key('A', false),
                                           Key('B', true),
                                           Key('B', false)};
    EXPECT_EQ(WaitForNonMoves(want.size()), want);

    // The last move before each button went down is where xdotool put the pointer.
    auto lastMoveBefore = [&](WPARAM button) {
        LPARAM last = -1;
        for (const HookMessage& m : target.received) {
            if (m.wParam == button && m.message == hook::kMouseEventMessage) break;
            if (m.message == hook::kMouseEventMessage && m.wParam == hook::kMouseMove) last = m.lParam;
        }
        return last;
    };
    EXPECT_EQ(lastMoveBefore(hook::kLeftDown), static_cast<LPARAM>(hook::PackPoint(200, 150)));
    EXPECT_EQ(lastMoveBefore(hook::kRightDown), static_cast<LPARAM>(hook::PackPoint(300, 250)));
}

TEST_F(HookLibrary, ABurstOfTwoThousandKeyEventsArrivesCompleteAndInOrder) {
    std::string text;
    std::vector<HookMessage> want;
    for (int i = 0; i < 1000; ++i) {
        const char letter = static_cast<char>('a' + i % 26);
        text += letter;
        want.push_back(Key(static_cast<WPARAM>(letter - 'a' + 'A'), true));
        want.push_back(Key(static_cast<WPARAM>(letter - 'a' + 'A'), false));
    }
    ASSERT_TRUE(StartXdotool(FocusOurWindow() + "type --delay 0 " + text));
    EXPECT_EQ(WaitForNonMoves(want.size()), want);
}

TEST_F(HookLibrary, ABurstOfMovesArrivesInOrderUpToTheLastPosition) {
    std::string burst;
    for (int i = 0; i < 500; ++i)
        burst += "mousemove " + std::to_string(10 + i) + " " + std::to_string(20 + i) + " ";
    ASSERT_TRUE(StartXdotool(FocusOurWindow() + burst + "click 1"));
    ASSERT_EQ(WaitForNonMoves(2).size(), 2u);
    // Wine merges pointer motion that queues up, so not every position of the burst reaches the hooks; those
    // that do come in the burst's order, and the last one before the click is where the burst ended.
    std::vector<LPARAM> moves;
    for (const HookMessage& m : target.received) {
        if (m.message == hook::kMouseEventMessage && m.wParam == hook::kLeftDown) break;
        const int x = static_cast<int>(m.lParam & 0xFFFF), y = static_cast<int>(m.lParam >> 16 & 0xFFFF);
        if (m.message == hook::kMouseEventMessage && m.wParam == hook::kMouseMove && y == x + 10) {
            moves.push_back(m.lParam);
        }
    }
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), static_cast<LPARAM>(hook::PackPoint(509, 519)));
    for (std::size_t i = 1; i < moves.size(); ++i) ASSERT_LT(moves[i - 1] & 0xFFFF, moves[i] & 0xFFFF) << i;
    std::cout << "moves posted for 500 xdotool moves: " << moves.size() << "\n";
}

TEST_F(HookLibrary, NothingArrivesAfterTheHookIsReleased) {
    hook.Uninstall();
    EXPECT_FALSE(hook.IsInstalled());
    ASSERT_TRUE(StartXdotool(FocusOurWindow() + "type --delay 0 xyz"));
    // The keys still reach the window itself; a message the hook posted would have come before them.
    ASSERT_TRUE(test::PumpUntil([&] { return target.keysReleased.size() >= 3; }, kWaitMs));
    EXPECT_TRUE(target.received.empty());
}

}  // namespace
}  // namespace tavrix
