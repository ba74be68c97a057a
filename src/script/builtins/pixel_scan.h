// The scans of the pixel built-ins over a snapshot of the screen: which points a rectangle and a step visit,
// the colour search and the checksum. Scanning a snapshot answers what reading the same points one by one
// from a still screen answers, at the cost of one screen read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/screen.h"
#include "platform/types.h"

namespace tavrix {

// The points x = left, left + step, ... up to right, and within each x the points y = top, top + step, ... up
// to bottom; bounds inclusive, in screen coordinates. Wide enough to hold script coordinates plus a window
// origin without overflow.
struct PixelGrid {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
    std::int64_t step = 1;
};

// The part of the grid that lies on the screen `area` (right and bottom exclusive), still on the original
// grid lines: its first and last points inside. None when no point of the grid is on the screen (a reversed
// rectangle included).
std::optional<PixelGrid> ClipGrid(const PixelGrid& grid, const Rect& area);

// The rectangle a snapshot must hold for a clipped grid (right and bottom exclusive).
Rect SnapshotArea(const PixelGrid& clipped);

// Each component (red, green, blue) of a colour plus and minus the shade, kept within 0 to 255.
struct ColourRange {
    std::array<std::uint8_t, 3> low{};
    std::array<std::uint8_t, 3> high{};
    bool Contains(std::uint32_t colour) const;
};
// `colour` is 0x00BBGGRR; a shade below 0 counts as 0, above 255 as 255.
ColourRange ShadeRange(std::uint32_t colour, int shade);

// The first grid point, column by column, whose pixel is in the range; the snapshot holds the clipped grid.
std::optional<Point> FindColour(const ScreenSnapshot& snapshot, const PixelGrid& clipped,
                                const ColourRange& range);

// Adler-32 over the red, green and blue bytes of every grid point, column by column.
std::uint32_t PixelChecksum(const ScreenSnapshot& snapshot, const PixelGrid& clipped);

// The Adler-32 of no bytes at all.
inline constexpr std::uint32_t kEmptyChecksum = 1;

}  // namespace tavrix
