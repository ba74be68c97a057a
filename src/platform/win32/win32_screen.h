#pragma once

#include <memory>

#include "platform/screen.h"

namespace tavrix {

class Win32Screen : public Screen {
  public:
    Win32Screen();
    ~Win32Screen() override;
    Win32Screen(const Win32Screen&) = delete;
    Win32Screen& operator=(const Win32Screen&) = delete;

    Rect ScreenRect() override;
    Rect PixelArea() override;
    std::optional<std::uint32_t> Pixel(Point at) override;
    bool Snapshot(const Rect& area, ScreenSnapshot& into) override;
    Point CursorPosition() override;
    int CursorShape() override;

  private:
    // The bitmap snapshots are read into and viewed in, kept while their size stays the same: making a
    // bitmap of a whole screen and first touching its memory costs a good part of reading the screen.
    struct Capture;

    std::unique_ptr<Capture> capture_;
};

}  // namespace tavrix
