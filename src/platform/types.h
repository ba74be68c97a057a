// Portable value types shared by every platform family. Windows terms, no Windows types.
#pragma once

#include <cstdint>
#include <string>

namespace tavrix {

// An opaque window handle; 0 is "no window".
struct WindowId {
    std::uint64_t value = 0;
    constexpr bool operator==(const WindowId&) const = default;
    constexpr explicit operator bool() const { return value != 0; }
};

struct Point {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace tavrix
