#include "platform/sim/sim_screen.h"

#include <algorithm>
#include <iterator>

namespace tavrix {

std::optional<std::uint32_t> SimScreen::Pixel(Point at) {
    ++pixelReads_;
    if (!readable_ || !Inside(at)) return std::nullopt;
    if (canvas_.empty()) return background_;
    return At(at);
}

bool SimScreen::Snapshot(const Rect& area, ScreenSnapshot& into) {
    ++snapshotReads_;
    if (!readable_) return false;
    // What a real screen read of pixels beyond the screen gives is not to be relied on; callers clip first.
    if (area.left < 0 || area.top < 0 || area.right > width_ || area.bottom > height_ ||
        area.left >= area.right || area.top >= area.bottom) {
        return false;
    }
    const std::size_t count =
        static_cast<std::size_t>(area.right - area.left) * static_cast<std::size_t>(area.bottom - area.top);
    snapshot_.clear();
    if (canvas_.empty()) {
        snapshot_.assign(count, SwapRedAndBlue(background_));
    } else {
        snapshot_.reserve(count);
        for (int y = area.top; y < area.bottom; ++y) {
            const auto row = canvas_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
            std::transform(row + area.left, row + area.right, std::back_inserter(snapshot_), SwapRedAndBlue);
        }
    }
    into.area = area;
    into.pixels = snapshot_;
    return true;
}

void SimScreen::Resize(int width, int height, std::uint32_t colour) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    background_ = colour;
    canvas_.clear();
}

void SimScreen::MakePaintable() {
    if (canvas_.empty())
        canvas_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background_);
}

void SimScreen::SetPixel(Point at, std::uint32_t colour) {
    if (!Inside(at)) return;
    MakePaintable();
    At(at) = colour;
}

void SimScreen::Fill(const Rect& area, std::uint32_t colour) {
    MakePaintable();
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, height_); ++y) {
        for (int x = std::max(area.left, 0); x < std::min(area.right, width_); ++x) At({x, y}) = colour;
    }
}

}  // namespace tavrix
