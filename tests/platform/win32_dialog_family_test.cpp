// The Win32 dialog, clipboard and window backends under Wine: the timed box closes itself, the clipboard
// gives back what was put, the splash and progress windows appear with their texts.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_dialogs.h"

namespace tavrix {
namespace {

using Clock = std::chrono::steady_clock;

// Presses the button of the box with this caption once it shows, or gives up at the deadline.
void PressWhenShown(std::string caption, int buttonId, Clock::time_point deadline, bool& pressed) {
    while (Clock::now() < deadline) {
        HWND box = FindWindowA("#32770", caption.c_str());
        HWND button = box ? GetDlgItem(box, buttonId) : nullptr;
        if (button && IsWindowVisible(box)) {
            SendMessageA(button, BM_CLICK, 0, 0);
            pressed = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST(Win32TimedBoxTest, UnansweredBoxClosesItselfAfterItsTimeout) {
    // A stand-in user presses OK only when the time-out has not closed the box within 30 seconds, so that a
    // fault cannot hang the test.
    std::atomic<bool> returned{false};
    bool pressed = false;
    std::thread rescue([&] {
        const auto rescueAt = Clock::now() + std::chrono::seconds(30);
        while (!returned && Clock::now() < rescueAt)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!returned)
            PressWhenShown("Tavrix timed box", IDOK, Clock::now() + std::chrono::seconds(30), pressed);
    });
    Win32Dialogs dialogs;
    const auto start = Clock::now();
    int answer =
        dialogs.ShowTimedMessageBox(WindowId{}, "Closes by itself", "Tavrix timed box", mb::kOk, 1000);
    const auto waited = Clock::now() - start;
    returned = true;
    rescue.join();
    EXPECT_FALSE(pressed);
    EXPECT_EQ(answer, id::kTimedOut);
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    EXPECT_EQ(FindWindowA("#32770", "Tavrix timed box"), nullptr);
}

TEST(Win32TimedBoxTest, AnsweredBoxGivesTheButtonAndItsThreadEnds) {
    bool pressed = false;
    std::thread user(PressWhenShown, "Tavrix answered box", IDNO, Clock::now() + std::chrono::seconds(60),
                     std::ref(pressed));
    Win32Dialogs dialogs;
    int answer =
        dialogs.ShowTimedMessageBox(WindowId{}, "Answer me", "Tavrix answered box", mb::kYesNo, 120 * 1000);
    user.join();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(answer, id::kNo);
}

TEST(Win32ClipboardTest, PutTextComesBack) {
    Win32Clipboard clipboard;
    for (const std::string& text : {std::string("first"), std::string("two\r\nlines \xE9"), std::string()}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(clipboard.PutText(text));
        EXPECT_EQ(clipboard.GetText(), text);
    }
}

// Waits (pumping this thread's messages) for a top-level window of the class with this title.
HWND WaitForWindow(const char* title) {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        HWND window = FindWindowA("Tavrix v5", title);
        if (window && IsWindowVisible(window)) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

std::string TextOf(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

TEST(Win32SplashTest, TextSplashAppearsWithItsTextAndGoesWhenHidden) {
    Win32Dialogs dialogs;
    SplashRequest request;
    request.title = "Tavrix splash";
    request.text = "Splash text";
    request.width = 200;
    request.height = 80;
    request.topmost = false;
    ASSERT_TRUE(dialogs.ShowSplash(request));
    HWND splash = WaitForWindow("Tavrix splash");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(TextOf(GetWindow(splash, GW_CHILD)), "Splash text");
    EXPECT_EQ(GetWindowLongA(splash, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_FALSE(IsWindowEnabled(splash));
    RECT client{};
    GetClientRect(splash, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 80);
    dialogs.HideSplash();
    EXPECT_EQ(FindWindowA("Tavrix v5", "Tavrix splash"), nullptr);
}

// A 2 x 2 bitmap file of 24-bit pixels.
std::string SmallBitmap() {
    std::string file = "BM";
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) file += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](std::uint16_t v) {
        file += static_cast<char>(v & 0xFF);
        file += static_cast<char>(v >> 8);
    };
    put32(54 + 16);
    put32(0);
    put32(54);
    put32(40);
    put32(2);
    put32(2);
    put16(1);
    put16(24);
    put32(0);
    put32(16);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    file += std::string(16, '\x7F');
    return file;
}

TEST(Win32SplashTest, PictureSplashNeedsALoadablePicture) {
    Win32Dialogs dialogs;
    SplashRequest request;
    request.title = "Tavrix picture";
    request.picture = "plain text, no picture";
    EXPECT_FALSE(dialogs.ShowSplash(request));
    EXPECT_EQ(FindWindowA("Tavrix v5", "Tavrix picture"), nullptr);
    request.picture = SmallBitmap();
    request.width = 40;
    request.height = 40;
    ASSERT_TRUE(dialogs.ShowSplash(request));
    EXPECT_NE(WaitForWindow("Tavrix picture"), nullptr);
}

TEST(Win32ProgressTest, ProgressWindowShowsItsTextsAndTakesUpdates) {
    Win32Dialogs dialogs;
    ProgressRequest request;
    request.title = "Tavrix progress";
    request.mainText = "Copying";
    request.subText = "file 1";
    dialogs.ShowProgress(request);
    HWND window = WaitForWindow("Tavrix progress");
    ASSERT_NE(window, nullptr);
    HWND bar = FindWindowExA(window, nullptr, "msctls_progress32", nullptr);
    ASSERT_NE(bar, nullptr);
    dialogs.UpdateProgress({40, std::string("file 2"), std::nullopt});
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 40);
    HWND label = FindWindowExA(window, nullptr, "Static", "file 2");
    EXPECT_NE(label, nullptr);
    EXPECT_NE(FindWindowExA(window, nullptr, "Static", "Copying"), nullptr);
    dialogs.HideProgress();
    EXPECT_EQ(FindWindowA("Tavrix v5", "Tavrix progress"), nullptr);
}

}  // namespace
}  // namespace tavrix
