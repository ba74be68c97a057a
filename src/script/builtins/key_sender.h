// The send-keys state the engine owns for its whole life: delays, modes, modifier bits and the target window,
// and the operations that turn send-keys text and single keys into synthetic keyboard input.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "platform/precise_sleep.h"
#include "script/builtins/force_foreground.h"
#include "script/builtins/hotkey_string.h"
#include "script/builtins/send_key_tables.h"

namespace tavrix {

// Modifier flags of the sender. One-shot bits apply to the next key only; held bits stay until the matching
// release group.
namespace keymod {
inline constexpr unsigned kAlt = 0x01;
inline constexpr unsigned kShift = 0x02;
inline constexpr unsigned kCtrl = 0x04;
inline constexpr unsigned kWin = 0x08;
inline constexpr unsigned kAltHeld = 0x10;
inline constexpr unsigned kShiftHeld = 0x20;
inline constexpr unsigned kCtrlHeld = 0x40;
inline constexpr unsigned kLeftWinHeld = 0x80;
inline constexpr unsigned kRightWinHeld = 0x100;
inline constexpr unsigned kHeldMask = 0x1F0;
}  // namespace keymod

class KeySender {
  public:
    explicit KeySender(Platform& platform);

    int keyDelay = 5;          // ms after every key-up; -1 none, 0 yields once
    int keyDownDelay = 1;      // ms after every key-down
    bool capslockMode = true;  // CapsLock off for the duration of a send
    bool attachMode = false;   // attach to the foreground thread during a send without target
    // Asked before every key: a true answer ends the send early (modifiers and CapsLock are still put back),
    // so that a stop request reaches a text like "{a 2147483647}" that would otherwise type for months.
    std::function<bool()> stopRequested;
    bool Stopping() const { return stopRequested && stopRequested(); }

    // A text in the send-keys language; `target` none means the system input, else keys are posted to it. The
    // target stays stored for the single-key operations after the call.
    void SendKeys(std::string_view text, WindowId target);
    // Every character of the text as itself.
    void SendKeysRaw(std::string_view text, WindowId target);

    // Where the single-key operations go from now on: posted to `target`, or the system input for none.
    void UseTarget(WindowId target) { target_ = target; }
    // One virtual key, to the stored target window or the system input.
    void PressKey(std::uint8_t vk, bool extended);
    void KeyDown(std::uint8_t vk, bool extended);
    void KeyUp(std::uint8_t vk, bool extended);
    // Sets a toggle key (CapsLock, NumLock, ScrollLock) through the system input; returns the state it had.
    int SetToggleKey(std::uint8_t vk, int wanted);
    // Lifts modifiers the user still holds unless a held bit claims them, and adds the layout's shift state.
    void PrepareModifiers(int layoutShift);

    std::optional<HotkeyKeys> ParseHotkey(std::string_view text) { return ParseHotkeyString(input_, text); }
    void BringToForeground(WindowId window) { ForceForeground(input_, window); }
    // A key or toggle delay; one long enough to be noticed keeps the queue served, and a stop ends it early.
    void Wait(int ms) { PreciseSleepServing(clock_, messages_, ms, stopRequested); }

    // After the keys the held bits stand for have been let go of by other means (the end of a run).
    void ForgetHeldModifiers() { modifiers_ &= ~keymod::kHeldMask; }

    unsigned modifiers() const { return modifiers_; }
    WindowId target() const { return target_; }

  private:
    // What a brace group's argument asks for: a repeat count, or one of the words down, up, on, off.
    enum class GroupForm { Count, Down, Up, On, Off };
    static GroupForm FormOf(std::string_view argument);

    void BeginSend(WindowId target);
    void EndSend();
    void AttachInput();
    void DetachInput();
    void ClearOneShot() { modifiers_ &= keymod::kHeldMask; }
    void SendKeyEvent(std::uint8_t vk, bool up, bool extended);
    void PressOneShotModifiers();
    void ReleaseOneShotModifiers();
    void SendChar(char ch, int count);
    void SendVirtualKey(std::uint8_t vk, int count, bool extended);
    void SendUntypable(char ch);
    void SendAltCode(std::string_view digits);
    void RunBraceGroup(std::string_view group);
    void RunSpecial(SendKeySpecial action, std::string_view argument, GroupForm form, int count);
    int ToggleState(std::uint8_t vk);
    void NoteKeyDown(std::uint8_t vk);
    void HoldModifier(unsigned heldBit, std::uint8_t vk);
    void LetGoModifier(unsigned heldBit, std::uint8_t vk);

    Input& input_;
    Clock& clock_;
    Messages& messages_;
    unsigned modifiers_ = 0;
    WindowId target_;
    std::uint8_t ctrlScan_ = 0;
    std::uint8_t altScan_ = 0;
    std::uint8_t shiftScan_ = 0;
    std::uint8_t leftWinScan_ = 0;
    // Dead keys this sender's keyboard layout can type.
    DeadKeyTable deadKeys_ = kDeadKeys;
    // CapsLock's state before the current send, when capslock mode switched it off for the send.
    std::optional<int> capsLockBefore_;
    // The state a send has left CapsLock, NumLock and ScrollLock in, -1 while it has not pressed them. The
    // thread's own view of a toggle only catches up once the thread reads the key messages, which it does not
    // do in the middle of a send; without this, restoring CapsLock at the end of a send would see the light
    // as it was at the start and leave it off.
    bool sending_ = false;
    std::array<int, 3> sentToggles_ = {-1, -1, -1};
    // The threads joined at the start of a send, parted again at its end.
    bool attached_ = false;
    std::uint32_t foregroundThread_ = 0;
    std::uint32_t targetThread_ = 0;
};

}  // namespace tavrix
