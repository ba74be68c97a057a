// The screen as the colour built-ins and the mouse see it: its size, its pixels (one at a time, or a whole
// rectangle in one read), and the mouse cursor's position and shape. Colours are 0x00BBGGRR, red in the low
// byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/types.h"

namespace tavrix {

// The system cursors CursorShape recognises, by their resource ids (IDC_*).
namespace cursor {
inline constexpr int kArrow = 32512;
inline constexpr int kIBeam = 32513;
inline constexpr int kWait = 32514;
inline constexpr int kCross = 32515;
inline constexpr int kUpArrow = 32516;
inline constexpr int kSize = 32640;
inline constexpr int kIcon = 32641;
inline constexpr int kSizeNwSe = 32642;
inline constexpr int kSizeNeSw = 32643;
inline constexpr int kSizeWe = 32644;
inline constexpr int kSizeNs = 32645;
inline constexpr int kSizeAll = 32646;
inline constexpr int kNo = 32648;
inline constexpr int kAppStarting = 32650;
inline constexpr int kHelp = 32651;

// Every one of them, in the order in which the built-ins number them from 1.
inline constexpr std::array<int, 15> kSystemCursors = {kAppStarting, kArrow,    kCross,  kHelp,    kIBeam,
                                                       kIcon,        kNo,       kSize,   kSizeAll, kSizeNeSw,
                                                       kSizeNs,      kSizeNwSe, kSizeWe, kUpArrow, kWait};
}  // namespace cursor

// 0x00BBGGRR and 0x00RRGGBB into each other: the low and the third byte change places.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// A rectangle of the screen as one read saw it.
struct ScreenSnapshot {
    Rect area;  // screen coordinates, right and bottom exclusive
    // Row by row from the top-left pixel, each as 0x00RRGGBB: the order in which 32-bit device-independent
    // bitmaps hold pixels, so that a large screen area is scanned where the read put it, with no conversion
    // or copy. The pixels belong to the screen that took the snapshot and stay valid until its next Snapshot.
    std::span<const std::uint32_t> pixels;

    int Width() const { return area.right - area.left; }
    int Height() const { return area.bottom - area.top; }
    // The pixel at a screen point inside the area, as 0x00BBGGRR like every other colour here.
    std::uint32_t At(int x, int y) const {
        return SwapRedAndBlue(
            pixels[static_cast<std::size_t>(y - area.top) * static_cast<std::size_t>(Width()) +
                   static_cast<std::size_t>(x - area.left)]);
    }
};

class Screen {
  public:
    virtual ~Screen() = default;

    // The desktop window's rectangle, the primary screen: what absolute mouse positions are scaled to.
    virtual Rect ScreenRect() = 0;
    // Where pixels can be read: every monitor's screen together, which may begin left of or above 0.
    virtual Rect PixelArea() = 0;
    // One pixel; none when the screen cannot be read there.
    virtual std::optional<std::uint32_t> Pixel(Point at) = 0;
    // Reads a non-empty rectangle inside PixelArea (right and bottom exclusive) in one call rather than one
    // read per pixel; the pixels `into` views are the screen's, overwritten by its next Snapshot. False when
    // the screen cannot be read.
    virtual bool Snapshot(const Rect& area, ScreenSnapshot& into) = 0;

    virtual Point CursorPosition() = 0;
    // The system cursor the pointer shows now (a cursor::k* id); 0 for any other shape and for none.
    virtual int CursorShape() = 0;
};

}  // namespace tavrix
