#include "script/builtins/builtins_screen.h"

#include <limits>

#include "script/builtins/pixel_scan.h"
#include "script/builtins/value_lists.h"
#include "script/builtins/window_origin.h"
#include "script/engine.h"

namespace tavrix {

namespace {

enum CheckMode { kEqual = 0, kNotEqual = 1, kApproximately = 2 };
constexpr int kApproximateBelow = 20;

// The origin script coordinates count from: the foreground window's corner in coordinate mode 0, else the
// screen's.
Point Origin(CMarquel_Script& engine, bool screenCoordinates) {
    if (screenCoordinates) return Point{};
    return ForegroundOrigin(engine.platform.input, engine.platform.windows);
}

// Script coordinates plus an origin can leave the range a screen point is given in; no screen is that large.
bool IsScreenCoordinate(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The point as script coordinates counted from `origin`; a window placed far off the screen can put them
// beyond the 32-bit range, so they are worked out wider.
int SetPoint(ScriptValue& result, Point point, Point origin) {
    const auto x = static_cast<double>(std::int64_t{point.x} - origin.x);
    const auto y = static_cast<double>(std::int64_t{point.y} - origin.y);
    SetValueList(result, {ScriptValue::Number(x), ScriptValue::Number(y)});
    return kBuiltinOk;
}

// The rectangle of the first four arguments (inclusive, script coordinates) as a grid on the screen.
PixelGrid GridOf(const ArgumentList& args, Point origin, std::int64_t step) {
    PixelGrid grid;
    grid.left = std::int64_t{args[0].AsInteger()} + origin.x;
    grid.top = std::int64_t{args[1].AsInteger()} + origin.y;
    grid.right = std::int64_t{args[2].AsInteger()} + origin.x;
    grid.bottom = std::int64_t{args[3].AsInteger()} + origin.y;
    grid.step = step;
    return grid;
}

// A snapshot holding the grid's points that are on the screen. Points beyond the screen have no colour: they
// are left out of searches and checksums alike. Answers false when the screen cannot be read; `clipped` is
// none when no point of the grid is on the screen (nothing needs reading then).
bool SnapshotGrid(Screen& screen, const PixelGrid& grid, std::optional<PixelGrid>& clipped,
                  ScreenSnapshot& snapshot) {
    clipped = ClipGrid(grid, screen.PixelArea());
    return !clipped || screen.Snapshot(SnapshotArea(*clipped), snapshot);
}

// CHECKCOLOR(x, y, red, green, blue, mode): always screen coordinates; (-1, -1) is the cursor's point. A
// screen that cannot be read leaves the result 1, as any mode other than the three does; it sets @ERROR as
// well so that a robot can tell.
int CheckColor(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    Screen& screen = engine.platform.screen;
    Point at{args[0].AsInteger(), args[1].AsInteger()};
    if (at.x == -1 && at.y == -1) at = screen.CursorPosition();
    const std::optional<std::uint32_t> pixel = screen.Pixel(at);
    if (!pixel) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    int equal = 0;
    int close = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int64_t component = (*pixel >> (8 * i)) & 0xFF;
        const std::int64_t wanted = args[2 + i].AsInteger();
        if (component == wanted) ++equal;
        if (wanted - kApproximateBelow < component && component < wanted + kApproximateBelow) ++close;
    }
    switch (args[5].AsInteger()) {
        case kEqual:
            result.SetInteger(equal == 3 ? 1 : 0);
            break;
        case kNotEqual:
            result.SetInteger(equal == 3 ? 0 : 1);
            break;
        case kApproximately:
            result.SetInteger(close == 3 ? 1 : 0);
            break;
        default:
            break;
    }
    return kBuiltinOk;
}

// PIXELGETCOLOR(x, y): a point off the screen cannot be read either; both set @ERROR and leave the result 1.
int PixelGetColor(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Point origin = Origin(engine, engine.options.pixelCoordMode);
    const std::int64_t x = std::int64_t{args[0].AsInteger()} + origin.x;
    const std::int64_t y = std::int64_t{args[1].AsInteger()} + origin.y;
    std::optional<std::uint32_t> pixel;
    if (IsScreenCoordinate(x) && IsScreenCoordinate(y)) {
        pixel = engine.platform.screen.Pixel(Point{static_cast<int>(x), static_cast<int>(y)});
    }
    if (!pixel) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    result.SetNumber(engine.options.colorMode ? *pixel : SwapRedAndBlue(*pixel));
    return kBuiltinOk;
}

// PIXELSEARCH(left, top, right, bottom, colour [, shade [, step]]): the first matching point column by
// column. Not found, nothing of the rectangle on the screen, and a screen that cannot be read all answer the
// same:
// @ERROR 1 and the result left 1, so a robot's "not found" branch runs rather than one that reads a point.
int PixelSearch(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Point origin = Origin(engine, engine.options.pixelCoordMode);
    const auto colour = static_cast<std::uint32_t>(args[4].AsInteger());
    const int shade = args.Count() >= 6 ? args[5].AsInteger() : 0;
    const int step = args.Count() >= 7 && args[6].AsInteger() > 1 ? args[6].AsInteger() : 1;
    const ColourRange range = ShadeRange(engine.options.colorMode ? colour : SwapRedAndBlue(colour), shade);

    std::optional<PixelGrid> clipped;
    ScreenSnapshot snapshot;
    std::optional<Point> found;
    if (SnapshotGrid(engine.platform.screen, GridOf(args, origin, step), clipped, snapshot) && clipped) {
        found = FindColour(snapshot, *clipped, range);
    }
    if (!found) {
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    return SetPoint(result, *found, origin);
}

// PIXELCHECKSUM(left, top, right, bottom): a rectangle with nothing on the screen sums no bytes and answers
// 1; a screen that cannot be read answers 0, which no rectangle of a readable screen is likely to give, and
// sets
// @ERROR 1.
int PixelChecksumOf(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    const Point origin = Origin(engine, engine.options.pixelCoordMode);
    std::optional<PixelGrid> clipped;
    ScreenSnapshot snapshot;
    if (!SnapshotGrid(engine.platform.screen, GridOf(args, origin, 1), clipped, snapshot)) {
        engine.errorCode = 1;
        result.SetInteger(0);
        return kBuiltinOk;
    }
    result.SetNumber(clipped ? PixelChecksum(snapshot, *clipped) : kEmptyChecksum);
    return kBuiltinOk;
}

int MouseGetPos(CMarquel_Script& engine, const ArgumentList&, ScriptValue& result) {
    const Point origin = Origin(engine, engine.options.mouseCoordMode);
    const Point at = engine.platform.screen.CursorPosition();
    return SetPoint(result, at, origin);
}

int MouseGetCursor(CMarquel_Script& engine, const ArgumentList&, ScriptValue& result) {
    const int shape = engine.platform.screen.CursorShape();
    int position = 0;
    for (std::size_t i = 0; i < cursor::kSystemCursors.size(); ++i) {
        if (cursor::kSystemCursors[i] == shape) position = static_cast<int>(i) + 1;
    }
    result.SetInteger(position);
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"CHECKCOLOR", 6, 6, CheckColor},   {"PIXELGETCOLOR", 2, 2, PixelGetColor},
    {"PIXELSEARCH", 5, 7, PixelSearch}, {"PIXELCHECKSUM", 4, 4, PixelChecksumOf},
    {"MOUSEGETPOS", 0, 0, MouseGetPos}, {"MOUSEGETCURSOR", 0, 0, MouseGetCursor},
};

}  // namespace

BuiltinFamily ScreenBuiltins() {
    return kRows;
}

}  // namespace tavrix
