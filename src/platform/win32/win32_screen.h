#pragma once

#include "platform/screen.h"

namespace tavrix {

class Win32Screen : public Screen {
  public:
    Rect ScreenRect() override;
    Rect PixelArea() override;
    std::optional<std::uint32_t> Pixel(Point at) override;
    bool Snapshot(const Rect& area, ScreenSnapshot& into) override;
    Point CursorPosition() override;
    int CursorShape() override;
};

}  // namespace tavrix
