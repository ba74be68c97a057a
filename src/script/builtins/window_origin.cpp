#include "script/builtins/window_origin.h"

namespace tavrix {

Point ForegroundOrigin(Input& input, Windows& windows) {
    const WindowId foreground = input.ForegroundWindow();
    if (!foreground) return Point{};
    const std::optional<Rect> rect = windows.WindowRect(foreground);
    return rect ? Point{rect->left, rect->top} : Point{};
}

}  // namespace tavrix
