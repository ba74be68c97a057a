// The Win32 pump takes what is waiting at once, whether it looks at the queue itself or, between those looks,
// only at the queue's status first: a message posted just after a look that found nothing must not wait for
// the next full look.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

#include "platform/win32/win32_messages.h"
#include "platform/win32/win32_window.h"

namespace tavrix {
namespace {

// A message-only window that counts the WM_APP it gets.
class CountingWindow : public win32::Window {
  public:
    int handled = 0;

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_APP) return Window::HandleMessage(message, wParam, lParam);
        ++handled;
        return 0;
    }
};

class Win32MessagesTest : public testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSEXA cls{};
        cls.lpszClassName = "TavrixPumpTest";
        ASSERT_TRUE(win32::RegisterWindowClass(cls));
        window = counter.Create("TavrixPumpTest", "", 0, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleA(nullptr));
        ASSERT_NE(window, nullptr);
        while (pump.PumpPending()) {
        }
    }

    Win32Messages pump;
    CountingWindow counter;
    HWND window = nullptr;
    const int& handled = counter.handled;
};

TEST_F(Win32MessagesTest, PostedMessagesAreTakenByTheNextPump) {
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        EXPECT_FALSE(pump.PumpPending());  // nothing waiting: the next pump is one of the status looks
        ASSERT_TRUE(PostMessageA(window, WM_APP, 0, 0));
        EXPECT_FALSE(pump.PumpPending());
        EXPECT_EQ(handled, round);
    }
}

TEST_F(Win32MessagesTest, AQuitRequestIsReportedOnceByTheNextPump) {
    EXPECT_FALSE(pump.PumpPending());
    PostQuitMessage(0);
    EXPECT_TRUE(pump.PumpPending());
    EXPECT_FALSE(pump.PumpPending());
}

// A message sent from another thread waits until this thread pumps; the sender is released by it.
TEST_F(Win32MessagesTest, MessagesSentFromAnotherThreadAreTaken) {
    bool sent = false;
    std::thread sender([&] {
        SendMessageA(window, WM_APP, 0, 0);
        sent = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (handled == 0 && std::chrono::steady_clock::now() < deadline) pump.PumpPending();
    sender.join();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(sent);
}

}  // namespace
}  // namespace tavrix
