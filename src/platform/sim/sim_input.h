// Keyboard and mouse input of the simulated desktop: a US layout answering the layout queries, the key and
// toggle state that synthetic events change, the mouse cursor that moves with them, a few window facts for
// foreground handling, and a log of everything sent.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/sim/sim_clock.h"

namespace tavrix {

struct InputEvent {
    enum class Kind { Key, Posted, Attach, Foreground, Restore, Mouse, Block };
    Kind kind = Kind::Key;
    std::int64_t atUs = 0;  // virtual time of the event
    // Key: the synthetic key event.
    std::uint8_t vk = 0;
    std::uint8_t scan = 0;
    unsigned flags = 0;
    // Mouse: the event's mouse::k* flags, x and y as sent and the wheel amount; Block: attach says whether
    // the user's input was blocked or released.
    int x = 0;
    int y = 0;
    int data = 0;
    // Posted: the queued message; Foreground, Restore: the window.
    WindowId window;
    unsigned message = 0;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
    // Attach: the threads and whether they were joined or parted.
    std::uint32_t fromThread = 0;
    std::uint32_t toThread = 0;
    bool attach = false;
};

class SimInput : public Input {
  public:
    static constexpr std::uint32_t kOwnThread = 1;

    // `screenRect` answers the screen's rectangle, which absolute moves are scaled to; without it the cursor
    // stays where it is.
    explicit SimInput(const SimClock& clock, std::function<Rect()> screenRect = {})
        : clock_(clock), screenRect_(std::move(screenRect)) {}

    void SendKeyEvent(std::uint8_t vk, std::uint8_t scan, unsigned flags) override;
    void SendMouseEvent(unsigned flags, int x, int y, int data) override;
    bool BlockInput(bool block) override;
    bool PostKeyMessage(WindowId window, unsigned message, std::uint32_t wParam,
                        std::uint32_t lParam) override;
    unsigned ScanCodeOf(std::uint8_t vk) override;
    int CharToKey(char ch) override;
    std::string LayoutName() override { return layoutName_; }
    std::int16_t KeyState(std::uint8_t vk) override;
    std::int16_t AsyncKeyState(std::uint8_t vk) override;
    KeyboardState ThreadKeyboardState() override { return threadState_; }
    void SetThreadKeyboardState(const KeyboardState& state) override { threadState_ = state; }
    std::uint32_t CurrentThreadId() override { return kOwnThread; }
    std::uint32_t WindowThreadId(WindowId window) override;
    bool AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) override;
    WindowId ForegroundWindow() override { return foreground_; }
    bool SetForegroundWindow(WindowId window) override;
    WindowId TaskbarWindow() override { return taskbar_; }
    WindowId ParentWindow(WindowId window) override;
    bool IsMinimized(WindowId window) override;
    void RestoreWindow(WindowId window) override;

    // Test control.
    const std::vector<InputEvent>& Log() const { return log_; }
    // Where the cursor is; an absolute move lands on the pixel its normalised point falls in, as on a real
    // screen.
    Point Cursor() const { return cursor_; }
    void SetCursor(Point at) { cursor_ = at; }
    // A system without the function that blocks the user's input.
    void RemoveBlockInput() { hasBlockInput_ = false; }
    bool InputBlocked() const { return inputBlocked_; }
    void ClearLog() { log_.clear(); }
    // The keyboard itself: the user presses (or lets go of) a key; whether a key is down or lit.
    void HoldKey(std::uint8_t vk, bool held = true);
    void SetToggled(std::uint8_t vk, bool on);
    bool IsToggled(std::uint8_t vk) const { return (asyncState_[vk] & 0x01) != 0; }
    bool IsDown(std::uint8_t vk) const { return (asyncState_[vk] & 0x80) != 0; }
    // Like a real thread, which sees its key state change only as it reads the key messages: while deferred,
    // KeyState and ThreadKeyboardState lag behind until DeliverToThread; AsyncKeyState never lags.
    void DeferThreadState(bool defer);
    void DeliverToThread();
    // Only the name changes: the keys stay those of the US layout.
    void SetLayoutName(std::string name) { layoutName_ = std::move(name); }
    void AddWindow(WindowId window, std::uint32_t thread, WindowId parent = {});
    void SetMinimized(WindowId window, bool minimized);
    void SetForeground(WindowId window) { foreground_ = window; }
    void SetTaskbar(WindowId window) { taskbar_ = window; }
    // The next `count` SetForegroundWindow calls fail, as they do for a process the system does not allow.
    void RefuseForeground(int count) { refusals_ = count; }

  private:
    struct WindowFacts {
        std::uint32_t thread = 0;
        WindowId parent;
        bool minimized = false;
    };
    void SetDown(std::uint8_t vk, bool down);
    InputEvent Stamp(InputEvent::Kind kind) const;

    const SimClock& clock_;
    std::string layoutName_ = "00000409";
    KeyboardState threadState_{};
    // The system-wide key state (what GetAsyncKeyState reads); SetThreadKeyboardState leaves it alone.
    KeyboardState asyncState_{};
    bool deferThreadState_ = false;
    std::vector<std::pair<std::uint8_t, bool>> pendingForThread_;
    std::map<std::uint64_t, WindowFacts> windows_;
    WindowId foreground_;
    WindowId taskbar_;
    int refusals_ = 0;
    std::function<Rect()> screenRect_;
    Point cursor_;
    bool hasBlockInput_ = true;
    bool inputBlocked_ = false;
    std::vector<InputEvent> log_;
};

}  // namespace tavrix
