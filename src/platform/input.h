// Synthetic keyboard and mouse input and the keyboard facts it depends on: the layout's character and
// scan-code mapping, key and toggle state, the foreground and thread-input handling needed to make keys reach
// a window, and blocking the user's own input.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace tavrix {

// Values as the system's keyboard functions use them.
namespace key {
inline constexpr unsigned kEventExtended = 0x1;  // keybd_event flag: an extended key (E0 prefix)
inline constexpr unsigned kEventKeyUp = 0x2;     // keybd_event flag: the key is released

inline constexpr unsigned kMsgKeyDown = 0x100;
inline constexpr unsigned kMsgKeyUp = 0x101;
inline constexpr unsigned kMsgChar = 0x102;
inline constexpr unsigned kMsgSysKeyDown = 0x104;
inline constexpr unsigned kMsgSysKeyUp = 0x105;

inline constexpr std::uint8_t kShift = 0x10;
inline constexpr std::uint8_t kControl = 0x11;
inline constexpr std::uint8_t kMenu = 0x12;  // Alt
inline constexpr std::uint8_t kCapital = 0x14;
inline constexpr std::uint8_t kLeftWin = 0x5B;
inline constexpr std::uint8_t kRightWin = 0x5C;
inline constexpr std::uint8_t kNumLock = 0x90;
inline constexpr std::uint8_t kScroll = 0x91;

// Shift-state bits in the high byte of a character's key (CharToKey).
inline constexpr int kLayoutShift = 0x01;
inline constexpr int kLayoutCtrl = 0x02;
inline constexpr int kLayoutAlt = 0x04;
}  // namespace key

// Values as the system's mouse_event uses them.
namespace mouse {
inline constexpr unsigned kMove = 0x0001;
inline constexpr unsigned kLeftDown = 0x0002;
inline constexpr unsigned kLeftUp = 0x0004;
inline constexpr unsigned kRightDown = 0x0008;
inline constexpr unsigned kRightUp = 0x0010;
inline constexpr unsigned kMiddleDown = 0x0020;
inline constexpr unsigned kMiddleUp = 0x0040;
inline constexpr unsigned kWheel = 0x0800;
// With kMove: x and y are normalised over the screen, 0 to 65535, instead of a distance in pixels.
inline constexpr unsigned kAbsolute = 0x8000;
// One notch of the wheel; positive turns it away from the user.
inline constexpr int kWheelNotch = 120;
inline constexpr int kNormalisedMax = 65535;
}  // namespace mouse

using KeyboardState = std::array<std::uint8_t, 256>;

class Input {
  public:
    virtual ~Input() = default;

    // One key event into the system input stream (keybd_event); `flags` holds key::kEvent* bits.
    virtual void SendKeyEvent(std::uint8_t vk, std::uint8_t scan, unsigned flags) = 0;
    // One mouse event into the system input stream (mouse_event); `flags` holds mouse::k* bits, `data` the
    // wheel amount. Button events act where the cursor is.
    virtual void SendMouseEvent(unsigned flags, int x, int y, int data) = 0;
    // Blocks (or unblocks) the user's mouse and keyboard input. The function is looked up when called, since
    // not every system has it; false when it is missing or refused.
    virtual bool BlockInput(bool block) = 0;
    // Queues a keyboard message to a window; false when it could not be queued.
    virtual bool PostKeyMessage(WindowId window, unsigned message, std::uint32_t wParam,
                                std::uint32_t lParam) = 0;

    // The layout's scan code of a virtual key (MapVirtualKey type 0); 0 when it has none.
    virtual unsigned ScanCodeOf(std::uint8_t vk) = 0;
    // The key that produces a character: virtual key in the low byte, key::kLayout* bits in the high byte; -1
    // when no key produces it (VkKeyScan).
    virtual int CharToKey(char ch) = 0;
    // The active layout's identifier, 8 hex digits such as "00000409".
    virtual std::string LayoutName() = 0;

    // The calling thread's view of a key: bit 0 toggled, bit 15 down (GetKeyState), as a signed 16-bit value.
    virtual std::int16_t KeyState(std::uint8_t vk) = 0;
    // Whether the key is down right now, in bit 15 (GetAsyncKeyState).
    virtual std::int16_t AsyncKeyState(std::uint8_t vk) = 0;
    // The calling thread's 256-byte key state.
    virtual KeyboardState ThreadKeyboardState() = 0;
    virtual void SetThreadKeyboardState(const KeyboardState& state) = 0;

    // Thread input sharing, so that keys sent from this thread reach another thread's focus window.
    virtual std::uint32_t CurrentThreadId() = 0;
    virtual std::uint32_t WindowThreadId(WindowId window) = 0;
    virtual bool AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) = 0;

    // The foreground window and what bringing a window there needs.
    virtual WindowId ForegroundWindow() = 0;
    virtual bool SetForegroundWindow(WindowId window) = 0;
    virtual WindowId TaskbarWindow() = 0;
    virtual WindowId ParentWindow(WindowId window) = 0;
    virtual bool IsMinimized(WindowId window) = 0;
    virtual void RestoreWindow(WindowId window) = 0;
};

}  // namespace tavrix
