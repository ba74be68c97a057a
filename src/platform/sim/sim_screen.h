// The screen of the simulated desktop: a canvas of pixels the test paints, a cursor shape it sets, and the
// cursor position shared with the simulated windows. Reads are counted, so that a test can tell a single
// snapshot from one read per pixel. A canvas in one colour holds no pixels: most desktops are made and thrown
// away without a pixel painted, and a fuzz target makes one per input.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/screen.h"
#include "platform/sim/sim_windows.h"

namespace tavrix {

class SimScreen : public Screen {
  public:
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 600;

    explicit SimScreen(SimWindows& windows) : windows_(windows) { Resize(kDefaultWidth, kDefaultHeight); }

    Rect ScreenRect() override { return Rect{0, 0, width_, height_}; }
    Rect PixelArea() override { return ScreenRect(); }
    std::optional<std::uint32_t> Pixel(Point at) override;
    bool Snapshot(const Rect& area, ScreenSnapshot& into) override;
    Point CursorPosition() override { return windows_.CursorPosition(); }
    int CursorShape() override { return cursorShape_; }

    // Test control. A new size paints the whole canvas in one colour (0x00BBGGRR).
    void Resize(int width, int height, std::uint32_t colour = 0);
    // Points and rectangles (right and bottom exclusive) outside the canvas are clipped.
    void SetPixel(Point at, std::uint32_t colour);
    void Fill(const Rect& area, std::uint32_t colour);
    // An unreadable screen, as when the desktop is locked or another desktop is switched in.
    void SetReadable(bool readable) { readable_ = readable; }
    void SetCursor(Point at) { windows_.SetCursor(at); }
    void SetCursorShape(int id) { cursorShape_ = id; }
    int PixelReads() const { return pixelReads_; }
    int SnapshotReads() const { return snapshotReads_; }

  private:
    bool Inside(Point at) const { return at.x >= 0 && at.y >= 0 && at.x < width_ && at.y < height_; }
    std::uint32_t& At(Point at) {
        return canvas_[static_cast<std::size_t>(at.y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(at.x)];
    }
    // Gives the canvas its pixels before the first one is painted.
    void MakePaintable();

    SimWindows& windows_;
    int width_ = 0;
    int height_ = 0;
    std::uint32_t background_ = 0;
    std::vector<std::uint32_t> canvas_;    // empty while the whole canvas is background_
    std::vector<std::uint32_t> snapshot_;  // the pixels the last snapshot views
    bool readable_ = true;
    int cursorShape_ = cursor::kArrow;
    int pixelReads_ = 0;
    int snapshotReads_ = 0;
};

}  // namespace tavrix
