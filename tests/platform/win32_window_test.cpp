// The window and dialog base: the object hears its window's first messages and never one after it has gone,
// and a dialog's commands, notifications, timer and closing reach their handlers.
#include "platform/win32/win32_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/win32_message_pump.h"

namespace tavrix::win32 {
namespace {

constexpr char kClassName[] = "TavrixWindowBaseTest";
constexpr DWORD kWaitMs = 10000;

bool RegisterTestClass() {
    WNDCLASSEXA cls{};
    cls.lpszClassName = kClassName;  // the procedure and instance are the helper's defaults
    return RegisterWindowClass(cls);
}

// Writes every message it gets into a log that outlives it; its destructor writes kGone.
constexpr UINT kGone = 0xFFFFFFFF;
class LoggingWindow : public Window {
  public:
    explicit LoggingWindow(std::vector<UINT>& log) : log_(log) {}
    ~LoggingWindow() override { log_.push_back(kGone); }
    HWND Create() {
        return Window::Create(kClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr));
    }

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM w, LPARAM l) override {
        log_.push_back(msg);
        return Window::HandleMessage(msg, w, l);
    }

  private:
    std::vector<UINT>& log_;
};

std::size_t IndexOf(const std::vector<UINT>& log, UINT msg) {
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] == msg) return i;
    }
    return log.size();
}

TEST(Win32WindowTest, RegisteringAClassTwiceSucceedsBothTimes) {
    EXPECT_TRUE(RegisterTestClass());
    EXPECT_TRUE(RegisterTestClass());
}

TEST(Win32WindowTest, TheObjectHearsItsWindowFromTheFirstMessageToTheLast) {
    ASSERT_TRUE(RegisterTestClass());
    std::vector<UINT> log;
    LoggingWindow window(log);
    HWND hwnd = window.Create();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(window.hwnd(), hwnd);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), static_cast<UINT>(WM_NCCREATE));
    EXPECT_LT(IndexOf(log, WM_CREATE), log.size());
    EXPECT_LT(IndexOf(log, WM_NCCREATE), IndexOf(log, WM_CREATE));

    window.Destroy();
    EXPECT_EQ(window.hwnd(), nullptr);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_LT(IndexOf(log, WM_DESTROY), log.size());
    EXPECT_EQ(log.back(), static_cast<UINT>(WM_NCDESTROY));
}

TEST(Win32WindowTest, AnObjectThatGoesFirstTakesItsWindowWithoutHearingIt) {
    ASSERT_TRUE(RegisterTestClass());
    std::vector<UINT> log;
    HWND hwnd = nullptr;
    {
        LoggingWindow window(log);
        hwnd = window.Create();
        ASSERT_NE(hwnd, nullptr);
    }
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(log.back(), kGone);  // nothing reached the object after its destructor ran
}

// A dialog template in memory: a caption-less popup with one push button.
constexpr int kButtonId = 101;

class DialogTemplate {
  public:
    DialogTemplate() {
        DLGTEMPLATE head{};
        head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        head.cdit = 1;
        head.cx = 120;
        head.cy = 60;
        Append(&head, sizeof head);
        words_.insert(words_.end(), {0, 0, 0});              // no menu, the standard class, no title
        while (words_.size() % 2 != 0) words_.push_back(0);  // items start on a DWORD
        DLGITEMTEMPLATE item{};
        item.style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
        item.x = 10;
        item.y = 10;
        item.cx = 50;
        item.cy = 14;
        item.id = kButtonId;
        Append(&item, sizeof item);
        words_.insert(words_.end(), {0xFFFF, 0x0080, 'O', 'K', 0, 0});  // Button, "OK", no creation data
    }
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    void Append(const void* data, std::size_t bytes) {
        const std::size_t at = words_.size();
        words_.resize(at + (bytes + 1) / 2);
        std::memcpy(&words_[at], data, bytes);
    }
    std::vector<WORD> words_;
};

constexpr UINT kDrive = WM_APP;       // the dialog drives itself once its loop runs
constexpr UINT kAnswer = WM_APP + 1;  // answered through the message result
constexpr UINT_PTR kGuardTimer = 99;  // ends a dialog that a broken base would leave open
constexpr UINT_PTR kTickTimer = 7;

class TestDialog : public Dialog {
  public:
    std::vector<std::string> events;
    bool handleClose = true;
    std::vector<UINT> driveWith;  // what the dialog sends itself once it runs

  protected:
    bool OnInit() override {
        events.push_back("init");
        SetTimer(hwnd(), kGuardTimer, kWaitMs, nullptr);
        if (!driveWith.empty()) PostMessageA(hwnd(), kDrive, 0, 0);
        return true;
    }
    bool OnCommand(int id, int code, HWND control) override {
        events.push_back("command " + std::to_string(id) + " " + std::to_string(code) +
                         (control == GetDlgItem(hwnd(), kButtonId) ? " button" : ""));
        return true;
    }
    bool OnClose() override {
        events.push_back("close");
        if (handleClose) EndDialog(42);
        return handleClose;
    }
    void OnTimer(UINT_PTR id) override {
        if (id == kGuardTimer) {
            events.push_back("guard");
            EndDialog(-99);
            return;
        }
        KillTimer(hwnd(), id);
        events.push_back("tick");
    }
    INT_PTR HandleMessage(UINT msg, WPARAM, LPARAM, bool& handled) override {
        if (msg == kDrive) {
            HWND button = GetDlgItem(hwnd(), kButtonId);
            for (UINT command : driveWith) {
                if (command == WM_CLOSE) {
                    SendMessageA(hwnd(), WM_CLOSE, 0, 0);
                } else {
                    SendMessageA(hwnd(), WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(command == kButtonId ? button : nullptr));
                }
            }
            handled = true;
            return 0;
        }
        if (msg == kAnswer) {
            handled = true;
            return 1234;
        }
        return 0;
    }
};

TEST(Win32DialogTest, AModalDialogGetsItsCommandsAndEndsWithTheValueGiven) {
    TestDialog dialog;
    dialog.driveWith = {kButtonId, IDCANCEL};
    DialogTemplate dialogTemplate;
    EXPECT_EQ(dialog.RunModal(GetModuleHandleA(nullptr), dialogTemplate.get(), nullptr), 42);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "command 101 0 button", "close"}));
    EXPECT_EQ(dialog.hwnd(), nullptr);
}

TEST(Win32DialogTest, TheCloseBoxLeftToTheBaseEndsTheDialogWithCancel) {
    TestDialog dialog;
    dialog.handleClose = false;
    dialog.driveWith = {WM_CLOSE};
    DialogTemplate dialogTemplate;
    EXPECT_EQ(dialog.RunModal(GetModuleHandleA(nullptr), dialogTemplate.get(), nullptr), IDCANCEL);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "close"}));
}

TEST(Win32DialogTest, AModelessDialogAnswersTicksAndGoes) {
    DialogTemplate dialogTemplate;
    HWND hwnd = nullptr;
    {
        TestDialog dialog;
        hwnd = dialog.CreateModeless(GetModuleHandleA(nullptr), dialogTemplate.get(), nullptr);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(dialog.hwnd(), hwnd);
        EXPECT_EQ(SendMessageA(hwnd, kAnswer, 0, 0), 1234);
        SetTimer(hwnd, kTickTimer, 1, nullptr);
        EXPECT_TRUE(test::PumpUntil([&] { return dialog.events.back() == "tick"; }, kWaitMs));
        EXPECT_EQ(dialog.events, (std::vector<std::string>{"init", "tick"}));
    }
    EXPECT_FALSE(IsWindow(hwnd));

    TestDialog dialog;
    dialog.handleClose = false;
    hwnd = dialog.CreateModeless(GetModuleHandleA(nullptr), dialogTemplate.get(), nullptr);
    ASSERT_NE(hwnd, nullptr);
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_FALSE(IsWindow(hwnd));  // a modeless dialog left to the base is destroyed
    EXPECT_EQ(dialog.hwnd(), nullptr);
}

}  // namespace
}  // namespace tavrix::win32
