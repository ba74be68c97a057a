// What recording costs per input event. The recorder (portable, over the simulated desktop) is timed against
// the least a recorder could do with an event, keeping one text per event; under Windows (or Wine) the hook
// library is timed too: synthetic key events sent to a window of ours, with and without tavrix.dll installed,
// each until the last one has arrived as a message.
//
// Usage: record_bench [EVENTS]   (default 200000 recorder events; a tenth of it, at most 4000, for the hook)
//        record_bench --watch FILE  (Windows: a focused window with the hook installed writes each keyboard
//                                    message it gets, with its arrival on the wall clock, to FILE until Esc
//                                    is let go; tools/bench.sh --record sends the keys from outside with
//                                    xdotool)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "record/hook_messages.h"
#include "record/recorder.h"
#include "support/test_platform.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/win32/win32_input_hook.h"
#include "platform/win32/win32_window.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

double NanosecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// A recording's mix: a move burst, a pause, a click in one of two windows, a typed key with a pause.
struct Feed {
    unsigned kind;  // 0 mouse, 1 key
    std::uint64_t wParam;
    std::uint64_t lParam;
    int advanceMs;
};

std::vector<Feed> MakeFeed(std::size_t events, tavrix::WindowId a, tavrix::WindowId b) {
    std::vector<Feed> feed;
    feed.reserve(events);
    for (std::size_t i = 0; feed.size() < events; ++i) {
        const int x = static_cast<int>(i % 1000);
        for (int m = 0; m < 6; ++m)
            feed.push_back({0, tavrix::hook::kMouseMove, tavrix::hook::PackPoint(x + m, m), 7});
        const tavrix::WindowId w = i % 3 ? a : b;
        feed.push_back({0, tavrix::hook::kLeftDown, w.value, 120});
        feed.push_back({0, tavrix::hook::kLeftUp, w.value, 90});
        const std::uint64_t key = 'A' + i % 26;
        feed.push_back({1, key, tavrix::hook::PackKeyTransition(true), 300});
        feed.push_back({1, key, tavrix::hook::PackKeyTransition(false), 60});
    }
    feed.resize(events);
    return feed;
}

void BenchRecorder(std::size_t events) {
    tavrix::test::TestPlatform tp;
    auto& windows = tp.desktop.windows;
    const tavrix::WindowId a = windows.Add({.title = "One", .className = "Edit", .rect = {0, 0, 100, 100}});
    const tavrix::WindowId b = windows.Add({.title = "Two", .className = "Edit", .rect = {0, 0, 100, 100}});
    tp.desktop.input.SetForeground(a);
    const std::vector<Feed> feed = MakeFeed(events, a, b);

    // Least work: one new text per event.
    auto start = Clock::now();
    std::vector<std::string> kept;
    for (const Feed& f : feed)
        kept.push_back("Event " + std::to_string(f.wParam) + ", " + std::to_string(f.lParam));
    const double baseline = NanosecondsSince(start) / static_cast<double>(events);

    tavrix::Recorder recorder(tp.platform, {}, false);
    recorder.Start(false);
    start = Clock::now();
    for (const Feed& f : feed) {
        tp.desktop.clock.Advance(f.advanceMs);
        if (f.kind == 0) {
            recorder.OnMouseEvent(f.wParam, f.lParam);
        } else {
            recorder.OnKeyboardEvent(f.wParam, f.lParam);
        }
    }
    const double perEvent = NanosecondsSince(start) / static_cast<double>(events);
    start = Clock::now();
    recorder.Stop({});
    const double stop = NanosecondsSince(start) / 1e6;
    std::printf("recorder: %zu events -> %zu lines, %zu windows\n", events, recorder.Lines().size(),
                recorder.WindowRecords().size());
    std::printf("recorder: %.0f ns per event, one text per event %.0f ns: x%.2f; stop step %.2f ms\n",
                perEvent, baseline, perEvent / baseline, stop);
}

#ifdef _WIN32
// Counts the key releases it gets itself and the hook library's keyboard messages.
class Counter : public tavrix::win32::Window {
  public:
    std::size_t keyUps = 0;
    std::size_t hookMessages = 0;

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM w, LPARAM l) override {
        if (msg == WM_KEYUP) ++keyUps;
        if (msg == tavrix::hook::kKeyboardEventMessage) ++hookMessages;
        return tavrix::win32::Window::HandleMessage(msg, w, l);
    }
};

bool PumpUntil(const Counter& counter, std::size_t keyUps, std::size_t hookMessages) {
    const DWORD start = GetTickCount();
    while (counter.keyUps < keyUps || counter.hookMessages < hookMessages) {
        if (GetTickCount() - start > 60000) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    return true;
}

// Nanoseconds per event from the first SendInput to the last release seen, or a negative value on time-out.
double TimeKeys(Counter& counter, std::size_t presses, bool hooked) {
    std::vector<INPUT> inputs;
    for (std::size_t i = 0; i < presses; ++i) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = static_cast<WORD>('A' + i % 26);
        inputs.push_back(in);
        in.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(in);
    }
    const std::size_t keyUps = counter.keyUps + presses;
    const std::size_t hookMessages = counter.hookMessages + (hooked ? inputs.size() : 0);
    const auto start = Clock::now();
    for (INPUT& in : inputs) SendInput(1, &in, sizeof in);
    if (!PumpUntil(counter, keyUps, hookMessages)) return -1;
    return NanosecondsSince(start) / static_cast<double>(inputs.size());
}

// A small window of its own class at the screen's corner, for the hook library to report to.
HWND OpenWindow(tavrix::win32::Window& window, const char* className, const char* title) {
    WNDCLASSEXA cls{};
    cls.lpszClassName = className;
    tavrix::win32::RegisterWindowClass(cls);
    return window.Create(className, title, WS_POPUP | WS_VISIBLE, 0, 0, 0, 300, 200, nullptr, nullptr,
                         GetModuleHandleA(nullptr));
}

void BenchHook(std::size_t presses) {
    Counter counter;
    HWND hwnd = OpenWindow(counter, "TavrixRecordBench", "Tavrix record bench");
    for (int i = 0; i < 200 && GetForegroundWindow() != hwnd; ++i) {
        SetForegroundWindow(hwnd);
        SetFocus(hwnd);
        PumpUntil(counter, 0, 0);
        Sleep(10);
    }
    tavrix::Win32InputHook hook;
    TimeKeys(counter, 50, false);  // warm-up
    const double plain1 = TimeKeys(counter, presses, false);
    if (!hook.Install(tavrix::win32::ToWindowId(hwnd))) {
        std::printf("hook: tavrix.dll could not be loaded\n");
        return;
    }
    const double hooked = TimeKeys(counter, presses, true);
    hook.Uninstall();
    const double plain2 = TimeKeys(counter, presses, false);
    if (plain1 < 0 || hooked < 0 || plain2 < 0) {
        std::printf("hook: events did not arrive (no foreground window?)\n");
        return;
    }
    const double plain = (plain1 + plain2) / 2;
    std::printf(
        "hook: %zu key events, %.1f us per event delivered without the hook, %.1f us with it: x%.2f, "
        "the hook's share %.1f us per event\n",
        presses * 2, plain / 1000, hooked / 1000, hooked / plain, (hooked - plain) / 1000);
}

// The wall clock in nanoseconds since 1970, the clock `date +%s%N` reads on the other side of Wine.
long long WallNanoseconds() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    const long long ticks =
        static_cast<long long>(ULARGE_INTEGER{{now.dwLowDateTime, now.dwHighDateTime}}.QuadPart);
    constexpr long long kTicksFrom1601To1970 = 116444736000000000LL;
    return (ticks - kTicksFrom1601To1970) * 100;
}

// Keeps each keyboard message of the hook library as it is handled: down or up, key, arrival.
class Watcher : public tavrix::win32::Window {
  public:
    struct Arrival {
        bool down;
        unsigned vk;
        long long atNs;
    };
    std::vector<Arrival> arrivals;
    bool escapeUp = false;

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM w, LPARAM l) override {
        if (msg != tavrix::hook::kKeyboardEventMessage)
            return tavrix::win32::Window::HandleMessage(msg, w, l);
        const long long at = WallNanoseconds();
        const unsigned transition = static_cast<unsigned>((static_cast<std::uint64_t>(l) >> 16) & 0xFFFFu);
        arrivals.push_back({transition == tavrix::hook::kKeyWentDown, static_cast<unsigned>(w), at});
        if (w == VK_ESCAPE && transition == tavrix::hook::kKeyWentUp) escapeUp = true;
        return 0;
    }
};

int WatchKeys(const char* file) {
    Watcher watcher;
    HWND hwnd = OpenWindow(watcher, "TavrixRecordWatch", "Tavrix record watch");
    tavrix::Win32InputHook hook;
    if (!hwnd || !hook.Install(tavrix::win32::ToWindowId(hwnd))) {
        std::printf("watch: no window or tavrix.dll could not be loaded\n");
        return 1;
    }
    // The title tells the sender that every key from now on reaches the hook.
    SetWindowTextA(hwnd, "Tavrix record watch, hooked");
    const DWORD start = GetTickCount();
    while (!watcher.escapeUp && GetTickCount() - start < 300000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    hook.Uninstall();
    FILE* out = std::fopen(file, "w");
    if (!out) return 1;
    for (const Watcher::Arrival& a : watcher.arrivals)
        std::fprintf(out, "%s %u %lld\n", a.down ? "down" : "up", a.vk, a.atNs);
    std::fclose(out);
    return watcher.escapeUp ? 0 : 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    if (argc == 3 && std::strcmp(argv[1], "--watch") == 0) return WatchKeys(argv[2]);
#endif
    const std::size_t events = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    BenchRecorder(events);
#ifdef _WIN32
    BenchHook(std::min<std::size_t>(events / 10, 4000) / 2);
#endif
    return 0;
}
