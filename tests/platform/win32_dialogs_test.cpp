// The Win32 message box answers with the button the user pressed. A second thread plays the user: it waits
// for the box to appear and presses a button, as a person would.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

#include "platform/win32/win32_dialogs.h"

namespace tavrix {
namespace {

// Waits (up to a minute) for a top-level dialog with this caption, then clicks its button `buttonId`.
void PressWhenShown(const char* caption, int buttonId, bool& pressed) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        HWND box = FindWindowA("#32770", caption);
        HWND button = box ? GetDlgItem(box, buttonId) : nullptr;
        if (button && IsWindowVisible(box)) {
            SendMessageA(button, BM_CLICK, 0, 0);
            pressed = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST(Win32DialogsTest, YesNoCancelQuestionReturnsThePressedButton) {
    struct Case {
        int press;
    };
    for (Case c : {Case{IDNO}, Case{IDCANCEL}, Case{IDYES}}) {
        SCOPED_TRACE(c.press);
        std::string caption = "Tavrix question " + std::to_string(c.press);
        bool pressed = false;
        std::thread user(PressWhenShown, caption.c_str(), c.press, std::ref(pressed));
        Win32Dialogs dialogs;
        int answer = dialogs.ShowMessageBox(WindowId{}, "Do you wish to overwrite existing robot?", caption,
                                            mb::kYesNoCancel | mb::kIconQuestion);
        user.join();
        EXPECT_TRUE(pressed);
        EXPECT_EQ(answer, c.press);
    }
}

}  // namespace
}  // namespace tavrix
