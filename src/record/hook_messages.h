// The contract between the input hook library and the window it reports to: one posted message per desktop
// input event. Shared by the library, its client and the recorder, so every side reads the same numbers.
#pragma once

#include <cstdint>

namespace tavrix::hook {

// WM_USER + 15 and WM_USER + 16.
inline constexpr unsigned kMouseEventMessage = 1039;
inline constexpr unsigned kKeyboardEventMessage = 1040;

// wParam of a mouse event: the mouse message of the event, or its non-client variant.
inline constexpr unsigned kMouseMove = 512;
inline constexpr unsigned kLeftDown = 513;
inline constexpr unsigned kLeftUp = 514;
inline constexpr unsigned kLeftDoubleClick = 515;
inline constexpr unsigned kRightDown = 516;
inline constexpr unsigned kRightUp = 517;
inline constexpr unsigned kWheel = 522;
inline constexpr unsigned kNonClientMove = 160;
inline constexpr unsigned kNonClientLeftDown = 161;
inline constexpr unsigned kNonClientLeftUp = 162;
inline constexpr unsigned kNonClientLeftDoubleClick = 163;
inline constexpr unsigned kNonClientRightDown = 164;
inline constexpr unsigned kNonClientRightUp = 165;

// The high 16 bits of a keyboard event's lParam.
inline constexpr unsigned kKeyWentDown = 256;
inline constexpr unsigned kKeyWentUp = 257;

// lParam of a move: x in the low 16 bits, y in the high 16 bits.
constexpr std::uint32_t PackPoint(int x, int y) {
    return (static_cast<std::uint32_t>(y) & 0xFFFFu) << 16 | (static_cast<std::uint32_t>(x) & 0xFFFFu);
}
// lParam of a key event.
constexpr std::uint32_t PackKeyTransition(bool down) {
    return static_cast<std::uint32_t>(down ? kKeyWentDown : kKeyWentUp) << 16;
}
// lParam of a wheel turn: the low 16 bits are non-zero for a turn up.
constexpr std::uint32_t PackWheel(bool up) {
    return up ? 1u : 0u;
}

}  // namespace tavrix::hook
