#include "script/builtins/key_sender.h"

#include <array>
#include <climits>
#include <string>

#include "base/ascii_case.h"

namespace tavrix {

namespace {

// How long a window brought to the foreground is given before keys are composed in it.
constexpr int kForegroundSettleMs = 250;

// The four modifiers the sender lifts and presses, with their held and one-shot bits.
struct Modifier {
    std::uint8_t vk;
    unsigned heldBit;
    unsigned oneShotBit;
};

constexpr std::array<Modifier, 4> kModifiers = {{
    {key::kControl, keymod::kCtrlHeld, keymod::kCtrl},
    {key::kMenu, keymod::kAltHeld, keymod::kAlt},
    {key::kShift, keymod::kShiftHeld, keymod::kShift},
    {key::kLeftWin, keymod::kLeftWinHeld, keymod::kWin},
}};

// The toggle keys, in the order of the sender's record of them; -1 for any other key.
int ToggleIndex(std::uint8_t vk) {
    return vk == key::kCapital ? 0 : vk == key::kNumLock ? 1 : vk == key::kScroll ? 2 : -1;
}

bool IsToggleKey(std::uint8_t vk) {
    return ToggleIndex(vk) >= 0;
}

// The argument's leading decimal number; 1 when it is missing, zero or negative. Huge counts stop at INT_MAX.
int RepeatCount(std::string_view argument) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < argument.size() && (argument[pos] == '+' || argument[pos] == '-'))
        negative = argument[pos++] == '-';
    long long value = 0;
    for (; pos < argument.size() && argument[pos] >= '0' && argument[pos] <= '9'; ++pos) {
        value = value * 10 + (argument[pos] - '0');
        if (value > INT_MAX) value = INT_MAX;
    }
    if (negative || value <= 0) return 1;
    return static_cast<int>(value);
}

std::string_view LeadingDigits(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return text.substr(0, end);
}

}  // namespace

KeySender::KeySender(Platform& platform)
    : input_(platform.input),
      clock_(platform.clock),
      messages_(platform.messages),
      ctrlScan_(static_cast<std::uint8_t>(input_.ScanCodeOf(key::kControl))),
      altScan_(static_cast<std::uint8_t>(input_.ScanCodeOf(key::kMenu))),
      shiftScan_(static_cast<std::uint8_t>(input_.ScanCodeOf(key::kShift))),
      leftWinScan_(static_cast<std::uint8_t>(input_.ScanCodeOf(key::kLeftWin))) {
    // English layouts type accents as characters of their own, not as dead keys, and the German layout's
    // tilde is not a dead key either.
    const std::string layout = input_.LayoutName();
    const std::string_view family =
        layout.size() >= 2 ? std::string_view(layout).substr(layout.size() - 2) : "";
    for (std::size_t i = 1; i < deadKeys_.size(); ++i) {
        if (deadKeys_[i] != ' ' && (family == "09" || input_.CharToKey(deadKeys_[i]) == -1))
            deadKeys_[i] = ' ';
    }
    if (family == "07") deadKeys_[kDeadKeyTilde] = ' ';
}

// ---- Whole texts ----

// Reads the send-keys language: modifier characters "!", "+", "^", "#" for the next key, "{name argument}"
// groups, and every other character as itself.
void KeySender::SendKeys(std::string_view text, WindowId target) {
    BeginSend(target);
    std::size_t pos = 0;
    while (pos < text.size() && !Stopping()) {
        const char c = text[pos];
        if (c == '!' || c == '+' || c == '^' || c == '#') {
            modifiers_ |= c == '!'   ? keymod::kAlt
                          : c == '+' ? keymod::kShift
                          : c == '^' ? keymod::kCtrl
                                     : keymod::kWin;
            ++pos;
            continue;
        }
        const std::size_t close = c == '{' ? text.find('}', pos + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            SendChar(c, 1);
            ++pos;
        } else {
            RunBraceGroup(text.substr(pos + 1, close - pos - 1));
            pos = close + 1;
        }
        ClearOneShot();
    }
    EndSend();
}

void KeySender::SendKeysRaw(std::string_view text, WindowId target) {
    BeginSend(target);
    for (char c : text) {
        if (Stopping()) break;
        SendChar(c, 1);
        ClearOneShot();
    }
    EndSend();
}

void KeySender::BeginSend(WindowId target) {
    target_ = target;
    sending_ = true;
    sentToggles_ = {-1, -1, -1};
    AttachInput();
    capsLockBefore_ = capslockMode ? std::optional<int>(SetToggleKey(key::kCapital, 0)) : std::nullopt;
}

void KeySender::EndSend() {
    // A modifier character at the very end of a text has no key to apply to; letting it reach the first key
    // of the next, unrelated send would surprise.
    ClearOneShot();
    if (capsLockBefore_) SetToggleKey(key::kCapital, *capsLockBefore_);
    capsLockBefore_.reset();
    sending_ = false;
    DetachInput();
}

void KeySender::AttachInput() {
    attached_ = target_ || attachMode;
    if (!attached_) return;
    const std::uint32_t own = input_.CurrentThreadId();
    foregroundThread_ = input_.WindowThreadId(input_.ForegroundWindow());
    input_.AttachThreadInput(own, foregroundThread_, true);
    targetThread_ = 0;
    if (target_) {
        targetThread_ = input_.WindowThreadId(target_);
        input_.AttachThreadInput(foregroundThread_, targetThread_, true);
        input_.AttachThreadInput(own, targetThread_, true);
    }
}

void KeySender::DetachInput() {
    if (!attached_) return;
    attached_ = false;
    const std::uint32_t own = input_.CurrentThreadId();
    if (targetThread_ != 0) {
        input_.AttachThreadInput(own, targetThread_, false);
        input_.AttachThreadInput(foregroundThread_, targetThread_, false);
    }
    input_.AttachThreadInput(own, foregroundThread_, false);
}

// ---- Single keys ----

void KeySender::SendKeyEvent(std::uint8_t vk, bool up, bool extended) {
    const unsigned scan = input_.ScanCodeOf(vk);
    const bool ext = extended || IsExtendedKey(vk);
    if (target_ && !IsToggleKey(vk)) {
        std::uint32_t lParam = 1 | (scan & 0xFF) << 16 | (ext ? 1u << 24 : 0) | (up ? 0xC0000000u : 0);
        const bool sys = (modifiers_ & keymod::kAlt) != 0 && (modifiers_ & keymod::kCtrl) == 0;
        if (sys) lParam |= 1u << 29;
        const unsigned message =
            sys ? (up ? key::kMsgSysKeyUp : key::kMsgSysKeyDown) : (up ? key::kMsgKeyUp : key::kMsgKeyDown);
        input_.PostKeyMessage(target_, message, vk, lParam);
        return;
    }
    if (!up) NoteKeyDown(vk);
    input_.SendKeyEvent(vk, static_cast<std::uint8_t>(scan),
                        (ext ? key::kEventExtended : 0) | (up ? key::kEventKeyUp : 0));
}

void KeySender::KeyDown(std::uint8_t vk, bool extended) {
    SendKeyEvent(vk, false, extended);
}

void KeySender::KeyUp(std::uint8_t vk, bool extended) {
    SendKeyEvent(vk, true, extended);
}

void KeySender::PressKey(std::uint8_t vk, bool extended) {
    KeyDown(vk, extended);
    Wait(keyDownDelay);
    KeyUp(vk, extended);
    Wait(keyDelay);
}

int KeySender::ToggleState(std::uint8_t vk) {
    const int index = ToggleIndex(vk);
    if (sending_ && index >= 0 && sentToggles_[index] >= 0) return sentToggles_[index];
    return input_.KeyState(vk) & 0x01;
}

// Every press of a toggle key flips it; called before the key-down event goes out.
void KeySender::NoteKeyDown(std::uint8_t vk) {
    const int index = ToggleIndex(vk);
    if (sending_ && index >= 0) sentToggles_[index] = 1 - ToggleState(vk);
}

int KeySender::SetToggleKey(std::uint8_t vk, int wanted) {
    const int current = ToggleState(vk);
    if (current == (wanted != 0 ? 1 : 0)) return current;
    const auto scan = static_cast<std::uint8_t>(input_.ScanCodeOf(vk));
    NoteKeyDown(vk);
    input_.SendKeyEvent(vk, scan, 0);
    Wait(keyDownDelay);
    input_.SendKeyEvent(vk, scan, key::kEventKeyUp);
    Wait(keyDelay);
    return current;
}

// ---- Modifiers ----

void KeySender::PrepareModifiers(int layoutShift) {
    if (layoutShift & key::kLayoutCtrl) modifiers_ |= keymod::kCtrl;
    if (layoutShift & key::kLayoutAlt) modifiers_ |= keymod::kAlt;
    if (layoutShift & key::kLayoutShift) modifiers_ |= keymod::kShift;
    for (const Modifier& m : kModifiers) {
        if (modifiers_ & m.heldBit) modifiers_ &= ~m.oneShotBit;
    }
    if (target_) {
        // Posted keys are read against this thread's key state: clear the modifiers no held bit asks for.
        KeyboardState state = input_.ThreadKeyboardState();
        for (const Modifier& m : kModifiers) {
            if (!(modifiers_ & m.heldBit)) state[m.vk] = 0;
        }
        input_.SetThreadKeyboardState(state);
        return;
    }
    // The user may still hold the modifiers of the hotkey that started the robot.
    for (const Modifier& m : kModifiers) {
        const bool down = ((input_.AsyncKeyState(m.vk) | input_.KeyState(m.vk)) & 0x8000) != 0;
        if (down && !(modifiers_ & m.heldBit)) {
            KeyUp(m.vk, false);
            Wait(keyDelay);
        }
    }
}

void KeySender::PressOneShotModifiers() {
    if (modifiers_ & keymod::kWin) input_.SendKeyEvent(key::kLeftWin, leftWinScan_, key::kEventExtended);
    if (modifiers_ & keymod::kShift) input_.SendKeyEvent(key::kShift, shiftScan_, 0);
    if (modifiers_ & keymod::kCtrl) input_.SendKeyEvent(key::kControl, ctrlScan_, 0);
    if (modifiers_ & keymod::kAlt) input_.SendKeyEvent(key::kMenu, altScan_, 0);
    Wait(keyDownDelay);
}

void KeySender::ReleaseOneShotModifiers() {
    if (modifiers_ & keymod::kAlt) input_.SendKeyEvent(key::kMenu, altScan_, key::kEventKeyUp);
    if (modifiers_ & keymod::kCtrl) input_.SendKeyEvent(key::kControl, ctrlScan_, key::kEventKeyUp);
    if (modifiers_ & keymod::kShift) input_.SendKeyEvent(key::kShift, shiftScan_, key::kEventKeyUp);
    if (modifiers_ & keymod::kWin) {
        input_.SendKeyEvent(key::kLeftWin, leftWinScan_, key::kEventExtended | key::kEventKeyUp);
    }
    Wait(keyDelay);
}

void KeySender::HoldModifier(unsigned heldBit, std::uint8_t vk) {
    if (modifiers_ & heldBit) return;
    modifiers_ |= heldBit;
    KeyDown(vk, false);
}

void KeySender::LetGoModifier(unsigned heldBit, std::uint8_t vk) {
    if (!(modifiers_ & heldBit)) return;
    modifiers_ &= ~heldBit;
    KeyUp(vk, false);
}

// ---- Characters and named keys ----

void KeySender::SendChar(char ch, int count) {
    const int key = input_.CharToKey(ch);
    if (key == -1) {
        for (int i = 0; i < count && !Stopping(); ++i) SendUntypable(ch);
        return;
    }
    PrepareModifiers(key >> 8 & 0xFF);
    PressOneShotModifiers();
    for (int i = 0; i < count && !Stopping(); ++i) PressKey(static_cast<std::uint8_t>(key & 0xFF), false);
    ReleaseOneShotModifiers();
}

void KeySender::SendVirtualKey(std::uint8_t vk, int count, bool extended) {
    PrepareModifiers(0);
    PressOneShotModifiers();
    for (int i = 0; i < count && !Stopping(); ++i) PressKey(vk, extended);
    ReleaseOneShotModifiers();
}

// A character the layout has no key for: Windows-1252 characters by their code-page-437 Alt code or as a dead
// key and a letter, anything else by its ANSI Alt code ("0" and the code), which types it on every layout.
void KeySender::SendUntypable(char ch) {
    const auto code = static_cast<unsigned char>(ch);
    if (code < 0x20 || code == 0x7F) return;  // a control character no key makes has no sensible stand-in
    const std::uint8_t value = AltCodeOf(code);
    if (value == 0) {
        SendAltCode((code < 0x80 ? "" : "0") + std::to_string(code));
    } else if (value < 0x20 || value > 0x7F) {
        SendAltCode(std::to_string(value));
    } else {
        if (const char dead = deadKeys_[value >> 4]; dead != ' ') {
            SendChar(dead, 1);
            ClearOneShot();
        }
        SendChar(kCompositionLetters[value & 0x0F], 1);
        ClearOneShot();
    }
}

// Alt held while the digits are pressed on the numeric pad.
void KeySender::SendAltCode(std::string_view digits) {
    if (target_) {
        // The code is composed by the window that has the focus, so the target's top window must be in front.
        const WindowId parent = input_.ParentWindow(target_);
        if (parent && parent != input_.ForegroundWindow()) {
            ForceForeground(input_, parent);
            Wait(kForegroundSettleMs);
        }
    }
    const bool altHeld = (modifiers_ & keymod::kAltHeld) != 0;
    if (!altHeld) {
        input_.SendKeyEvent(key::kMenu, altScan_, 0);
        Wait(keyDownDelay);
    }
    for (char digit : digits) PressKey(static_cast<std::uint8_t>(digit - '0' + 0x60), false);
    if (!altHeld) {
        input_.SendKeyEvent(key::kMenu, altScan_, key::kEventKeyUp);
        Wait(keyDelay);
    }
}

KeySender::GroupForm KeySender::FormOf(std::string_view argument) {
    if (EqualsIgnoringAsciiCase(argument, "down")) return GroupForm::Down;
    if (EqualsIgnoringAsciiCase(argument, "up")) return GroupForm::Up;
    if (EqualsIgnoringAsciiCase(argument, "on")) return GroupForm::On;
    if (EqualsIgnoringAsciiCase(argument, "off")) return GroupForm::Off;
    return GroupForm::Count;
}

// Reads a brace group "name", "name count" or "name down|up|on|off" (the text between the braces).
void KeySender::RunBraceGroup(std::string_view group) {
    std::string_view name = group;
    std::string_view argument;
    if (const std::size_t space = group.find(' '); space != std::string_view::npos) {
        name = group.substr(0, space);
        argument = group.substr(space + 1);
        const std::size_t start = argument.find_first_not_of(" \t");
        argument = start == std::string_view::npos ? std::string_view() : argument.substr(start);
    }
    // An empty group names no key; typing the character code 0 in its place would send nothing useful.
    if (name.empty()) return;
    const GroupForm form = FormOf(argument);
    const int count = form == GroupForm::Count ? RepeatCount(argument) : 1;

    const SendKeyName* row = FindSendKeyName(name);
    if (row == nullptr) {
        // Not a key name: its first character stands for the key.
        const char c = name.front();
        if (form == GroupForm::Down || form == GroupForm::Up) {
            const int key = input_.CharToKey(c);
            if (key == -1) return;
            SendKeyEvent(static_cast<std::uint8_t>(key & 0xFF), form == GroupForm::Up, false);
        } else {
            SendChar(c, count);
        }
        return;
    }
    if (row->special) {
        RunSpecial(static_cast<SendKeySpecial>(row->code), argument, form, count);
        return;
    }
    switch (form) {
        case GroupForm::Down:
            KeyDown(row->code, false);
            break;
        case GroupForm::Up:
            KeyUp(row->code, false);
            break;
        case GroupForm::On:
            SetToggleKey(row->code, 1);
            break;
        case GroupForm::Off:
            SetToggleKey(row->code, 0);
            break;
        case GroupForm::Count:
            SendVirtualKey(row->code, count, false);
            break;
    }
}

void KeySender::RunSpecial(SendKeySpecial action, std::string_view argument, GroupForm form, int count) {
    switch (action) {
        case SendKeySpecial::CtrlDown:
            return HoldModifier(keymod::kCtrlHeld, key::kControl);
        case SendKeySpecial::CtrlUp:
            return LetGoModifier(keymod::kCtrlHeld, key::kControl);
        case SendKeySpecial::ShiftDown:
            return HoldModifier(keymod::kShiftHeld, key::kShift);
        case SendKeySpecial::ShiftUp:
            return LetGoModifier(keymod::kShiftHeld, key::kShift);
        case SendKeySpecial::LeftWinDown:
            return HoldModifier(keymod::kLeftWinHeld, key::kLeftWin);
        case SendKeySpecial::LeftWinUp:
            return LetGoModifier(keymod::kLeftWinHeld, key::kLeftWin);
        case SendKeySpecial::RightWinDown:
            return HoldModifier(keymod::kRightWinHeld, key::kRightWin);
        case SendKeySpecial::RightWinUp:
            return LetGoModifier(keymod::kRightWinHeld, key::kRightWin);
        case SendKeySpecial::AltDown:
            // The one-shot Alt makes a posted Alt a system key, as a real one is.
            if (modifiers_ & keymod::kAltHeld) return;
            modifiers_ |= keymod::kAltHeld | keymod::kAlt;
            return KeyDown(key::kMenu, false);
        case SendKeySpecial::AltUp:
            if (!(modifiers_ & keymod::kAltHeld)) return;
            modifiers_ = (modifiers_ & ~keymod::kAltHeld) | keymod::kAlt;
            return KeyUp(key::kMenu, false);
        case SendKeySpecial::Alt:
            if (modifiers_ & keymod::kAltHeld) return;
            modifiers_ |= keymod::kAlt;
            if (form == GroupForm::Down) return KeyDown(key::kMenu, false);
            if (form == GroupForm::Up) return KeyUp(key::kMenu, false);
            return PressKey(key::kMenu, false);
        case SendKeySpecial::NumpadEnter:
            if (form == GroupForm::Down) return KeyDown(0x0D, false);
            if (form == GroupForm::Up) return KeyUp(0x0D, false);
            // The keypad's Enter is Enter with the extended flag; modifiers and a count apply as to any key.
            return SendVirtualKey(0x0D, count, true);
        case SendKeySpecial::Asc:
            // Only the digits make an Alt code; anything else would press unrelated keys of the numeric-pad
            // range.
            return SendAltCode(LeadingDigits(argument));
    }
}

}  // namespace tavrix
