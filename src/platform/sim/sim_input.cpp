#include "platform/sim/sim_input.h"

#include <algorithm>
#include <array>

namespace tavrix {

namespace {

// Scan codes of the US layout's keys, as MapVirtualKey type 0 gives them (navigation keys answer with the
// numeric-pad codes they share).
constexpr std::array<std::uint8_t, 256> MakeScanCodes() {
    std::array<std::uint8_t, 256> scan{};
    const char* letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
    const std::uint8_t letterScans[26] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18,
                                          0x19, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25,
                                          0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
    for (int i = 0; i < 26; ++i) scan[static_cast<std::uint8_t>(letters[i])] = letterScans[i];
    for (int d = 1; d <= 9; ++d) scan['0' + d] = static_cast<std::uint8_t>(0x01 + d);
    scan['0'] = 0x0B;
    for (int f = 0; f < 10; ++f) scan[0x70 + f] = static_cast<std::uint8_t>(0x3B + f);
    scan[0x7A] = 0x57;
    scan[0x7B] = 0x58;
    const std::uint8_t pad[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    for (int d = 0; d < 10; ++d) scan[0x60 + d] = pad[d];
    const std::uint8_t pairs[][2] = {
        {0x03, 0x46}, {0x08, 0x0E}, {0x09, 0x0F}, {0x0D, 0x1C}, {0x10, 0x2A}, {0x11, 0x1D}, {0x12, 0x38},
        {0x13, 0x45}, {0x14, 0x3A}, {0x1B, 0x01}, {0x20, 0x39}, {0x21, 0x49}, {0x22, 0x51}, {0x23, 0x4F},
        {0x24, 0x47}, {0x25, 0x4B}, {0x26, 0x48}, {0x27, 0x4D}, {0x28, 0x50}, {0x2C, 0x54}, {0x2D, 0x52},
        {0x2E, 0x53}, {0x5B, 0x5B}, {0x5C, 0x5C}, {0x5D, 0x5D}, {0x5F, 0x5F}, {0x6A, 0x37}, {0x6B, 0x4E},
        {0x6D, 0x4A}, {0x6E, 0x53}, {0x6F, 0x35}, {0x90, 0x45}, {0x91, 0x46}, {0xA0, 0x2A}, {0xA1, 0x36},
        {0xA2, 0x1D}, {0xA3, 0x1D}, {0xA4, 0x38}, {0xA5, 0x38}, {0xBA, 0x27}, {0xBB, 0x0D}, {0xBC, 0x33},
        {0xBD, 0x0C}, {0xBE, 0x34}, {0xBF, 0x35}, {0xC0, 0x29}, {0xDB, 0x1A}, {0xDC, 0x2B}, {0xDD, 0x1B},
        {0xDE, 0x28}};
    for (const auto& p : pairs) scan[p[0]] = p[1];
    return scan;
}

constexpr std::array<std::uint8_t, 256> kScanCodes = MakeScanCodes();

// The US layout's key for each character code: virtual key in the low byte, shift state in the high byte, -1
// for characters it cannot type (everything from 0x80 on).
constexpr std::array<int, 128> MakeCharKeys() {
    std::array<int, 128> keys{};
    for (auto& k : keys) k = -1;
    for (int c = 'a'; c <= 'z'; ++c) keys[c] = c - 'a' + 'A';
    for (int c = 'A'; c <= 'Z'; ++c) keys[c] = 0x100 | c;
    for (int c = 1; c <= 26; ++c) keys[c] = 0x200 | (c - 1 + 'A');  // Ctrl+letter
    for (int c = '0'; c <= '9'; ++c) keys[c] = c;
    const char* shiftedDigits = ")!@#$%^&*(";
    for (int d = 0; d < 10; ++d) keys[static_cast<unsigned char>(shiftedDigits[d])] = 0x100 | ('0' + d);
    const int pairs[][2] = {{'\b', 0x08},  {'\t', 0x09},  {'\n', 0x20D}, {'\r', 0x0D},  {0x1B, 0x1B},
                            {0x1C, 0x2DC}, {0x1D, 0x2DD}, {0x1E, 0x336}, {0x1F, 0x3BD}, {' ', 0x20},
                            {';', 0xBA},   {':', 0x1BA},  {'=', 0xBB},   {'+', 0x1BB},  {',', 0xBC},
                            {'<', 0x1BC},  {'-', 0xBD},   {'_', 0x1BD},  {'.', 0xBE},   {'>', 0x1BE},
                            {'/', 0xBF},   {'?', 0x1BF},  {'`', 0xC0},   {'~', 0x1C0},  {'[', 0xDB},
                            {'{', 0x1DB},  {'\\', 0xDC},  {'|', 0x1DC},  {']', 0xDD},   {'}', 0x1DD},
                            {'\'', 0xDE},  {'"', 0x1DE},  {0x7F, 0x208}, {0x03, 0x03}};
    for (const auto& p : pairs) keys[p[0]] = p[1];
    return keys;
}

constexpr std::array<int, 128> kCharKeys = MakeCharKeys();

// The generic modifier key a left or right one also moves (Shift for LShift and RShift, and so on), and the
// left key a generic event moves with it.
int GenericOf(std::uint8_t vk) {
    return vk >= 0xA0 && vk <= 0xA5 ? key::kShift + (vk - 0xA0) / 2 : -1;
}
int LeftOf(std::uint8_t vk) {
    return vk >= key::kShift && vk <= key::kMenu ? 0xA0 + (vk - key::kShift) * 2 : -1;
}

// The pixel a normalised coordinate falls in on an axis of `size` pixels, kept on the screen.
int AbsoluteToPixel(int normalised, int size) {
    if (size <= 0) return 0;
    const std::int64_t pixel = static_cast<std::int64_t>(normalised) * size / (mouse::kNormalisedMax + 1);
    return static_cast<int>(std::clamp<std::int64_t>(pixel, 0, size - 1));
}

void SetBit(KeyboardState& state, int vk, std::uint8_t bit, bool on) {
    state[vk] = static_cast<std::uint8_t>(on ? (state[vk] | bit) : (state[vk] & ~bit));
}

void ApplyKey(KeyboardState& state, std::uint8_t vk, bool down) {
    if (down && !(state[vk] & 0x80)) state[vk] ^= 0x01;  // every press flips the toggle bit
    SetBit(state, vk, 0x80, down);
    if (int left = LeftOf(vk); left >= 0) {
        SetBit(state, left, 0x80, down);
    } else if (int generic = GenericOf(vk); generic >= 0) {
        int pairLeft = LeftOf(static_cast<std::uint8_t>(generic));
        SetBit(state, generic, 0x80, ((state[pairLeft] | state[pairLeft + 1]) & 0x80) != 0);
    }
}

}  // namespace

InputEvent SimInput::Stamp(InputEvent::Kind kind) const {
    InputEvent event;
    event.kind = kind;
    event.atUs = clock_.NowMicroseconds();
    return event;
}

void SimInput::SetDown(std::uint8_t vk, bool down) {
    ApplyKey(asyncState_, vk, down);
    if (deferThreadState_) {
        pendingForThread_.push_back({vk, down});
    } else {
        ApplyKey(threadState_, vk, down);
    }
}

void SimInput::DeferThreadState(bool defer) {
    deferThreadState_ = defer;
    if (!defer) DeliverToThread();
}

void SimInput::DeliverToThread() {
    for (const auto& [vk, down] : pendingForThread_) ApplyKey(threadState_, vk, down);
    pendingForThread_.clear();
}

void SimInput::SendKeyEvent(std::uint8_t vk, std::uint8_t scan, unsigned flags) {
    InputEvent event = Stamp(InputEvent::Kind::Key);
    event.vk = vk;
    event.scan = scan;
    event.flags = flags;
    log_.push_back(event);
    SetDown(vk, (flags & key::kEventKeyUp) == 0);
}

void SimInput::SendMouseEvent(unsigned flags, int x, int y, int data) {
    InputEvent event = Stamp(InputEvent::Kind::Mouse);
    event.flags = flags;
    event.x = x;
    event.y = y;
    event.data = data;
    log_.push_back(event);
    if (!(flags & mouse::kMove) || !screenRect_) return;
    const Rect screen = screenRect_();
    if (flags & mouse::kAbsolute) {
        cursor_ = {AbsoluteToPixel(x, screen.right - screen.left) + screen.left,
                   AbsoluteToPixel(y, screen.bottom - screen.top) + screen.top};
    } else {
        cursor_ = {std::clamp(cursor_.x + x, screen.left, std::max(screen.left, screen.right - 1)),
                   std::clamp(cursor_.y + y, screen.top, std::max(screen.top, screen.bottom - 1))};
    }
}

bool SimInput::BlockInput(bool block) {
    if (!hasBlockInput_) return false;
    InputEvent event = Stamp(InputEvent::Kind::Block);
    event.attach = block;
    log_.push_back(event);
    inputBlocked_ = block;
    return true;
}

bool SimInput::PostKeyMessage(WindowId window, unsigned message, std::uint32_t wParam, std::uint32_t lParam) {
    if (!window) return false;
    InputEvent event = Stamp(InputEvent::Kind::Posted);
    event.window = window;
    event.message = message;
    event.wParam = wParam;
    event.lParam = lParam;
    log_.push_back(event);
    return true;
}

unsigned SimInput::ScanCodeOf(std::uint8_t vk) {
    return kScanCodes[vk];
}

int SimInput::CharToKey(char ch) {
    auto code = static_cast<unsigned char>(ch);
    return code < kCharKeys.size() ? kCharKeys[code] : -1;
}

std::int16_t SimInput::KeyState(std::uint8_t vk) {
    std::uint8_t entry = threadState_[vk];
    return static_cast<std::int16_t>(((entry & 0x80) ? 0x8000 : 0) | (entry & 0x01));
}

std::int16_t SimInput::AsyncKeyState(std::uint8_t vk) {
    return static_cast<std::int16_t>((asyncState_[vk] & 0x80) ? 0x8000 : 0);
}

std::uint32_t SimInput::WindowThreadId(WindowId window) {
    auto it = windows_.find(window.value);
    return it == windows_.end() ? 0 : it->second.thread;
}

bool SimInput::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) {
    InputEvent event = Stamp(InputEvent::Kind::Attach);
    event.fromThread = from;
    event.toThread = to;
    event.attach = attach;
    log_.push_back(event);
    return from != 0 && to != 0 && from != to;
}

bool SimInput::SetForegroundWindow(WindowId window) {
    if (!windows_.contains(window.value)) return false;
    if (refusals_ > 0) {
        --refusals_;
        return false;
    }
    InputEvent event = Stamp(InputEvent::Kind::Foreground);
    event.window = window;
    log_.push_back(event);
    foreground_ = window;
    return true;
}

WindowId SimInput::ParentWindow(WindowId window) {
    auto it = windows_.find(window.value);
    return it == windows_.end() ? WindowId{} : it->second.parent;
}

bool SimInput::IsMinimized(WindowId window) {
    auto it = windows_.find(window.value);
    return it != windows_.end() && it->second.minimized;
}

void SimInput::RestoreWindow(WindowId window) {
    auto it = windows_.find(window.value);
    if (it == windows_.end()) return;
    it->second.minimized = false;
    InputEvent event = Stamp(InputEvent::Kind::Restore);
    event.window = window;
    log_.push_back(event);
}

void SimInput::HoldKey(std::uint8_t vk, bool held) {
    SetDown(vk, held);
}

void SimInput::SetToggled(std::uint8_t vk, bool on) {
    SetBit(threadState_, vk, 0x01, on);
    SetBit(asyncState_, vk, 0x01, on);
}

void SimInput::AddWindow(WindowId window, std::uint32_t thread, WindowId parent) {
    windows_[window.value] = WindowFacts{thread, parent, false};
}

void SimInput::SetMinimized(WindowId window, bool minimized) {
    auto it = windows_.find(window.value);
    if (it != windows_.end()) it->second.minimized = minimized;
}

}  // namespace tavrix
