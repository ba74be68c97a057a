// Mouse built-ins: absolute moves on the system's 0-65535 scale, stepped glides, clicks, the wheel, drags,
// and blocking the user's input. Every event goes to the system input and acts where the cursor is.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/ascii_case.h"
#include "script/builtins/builtins_input.h"
#include "script/builtins/window_origin.h"
#include "script/builtins/window_search.h"
#include "script/engine.h"

namespace tavrix {

namespace {

constexpr int kInstantMoveMs = 2;
constexpr int kStepMs = 20;
constexpr int kDefaultGlideSpeed = 10;
constexpr int kMaxGlideSpeed = 100;
constexpr std::int64_t kMinStep = 32;
constexpr int kDragDefaultSpeed = -1;
constexpr int kDragMinSpeed = 2;
constexpr int kDoubleClickGapMs = 1;

struct Button {
    unsigned down;
    unsigned up;
};

// "RIGHT" and "MIDDLE" in any letter case; every other name is the left button.
Button ButtonNamed(const std::string& name) {
    if (EqualsIgnoringAsciiCase(name, "RIGHT")) return {mouse::kRightDown, mouse::kRightUp};
    if (EqualsIgnoringAsciiCase(name, "MIDDLE")) return {mouse::kMiddleDown, mouse::kMiddleUp};
    return {mouse::kLeftDown, mouse::kLeftUp};
}

// True when a stop ended the pause early.
bool Pause(CMarquel_Script& engine, int ms) {
    return engine.PreciseWait(ms);
}

// A point on the 0-65535 scale of absolute moves.
struct Normalised {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const Normalised&) const = default;
};

// pixel × 65535 ÷ (size − 1) + 1, truncating; the 1 makes up for the truncation, so that the move lands on
// the pixel asked for. A screen whose size cannot be read (or of one pixel) divides by 1 instead of 0.
std::int64_t NormaliseAxis(std::int64_t pixel, int size) {
    const std::int64_t span = size > 1 ? size - 1 : 1;
    return pixel * mouse::kNormalisedMax / span + 1;
}

Normalised Normalise(Platform& platform, std::int64_t x, std::int64_t y) {
    const Rect screen = platform.screen.ScreenRect();
    return {NormaliseAxis(x, screen.right - screen.left), NormaliseAxis(y, screen.bottom - screen.top)};
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

void MoveAbsolute(Platform& platform, Normalised to) {
    platform.input.SendMouseEvent(mouse::kMove | mouse::kAbsolute, ClampToInt(to.x), ClampToInt(to.y), 0);
}

// One step of a glide on one axis: 1/speed of the distance left, at least kMinStep, never past the target.
std::int64_t StepToward(std::int64_t current, std::int64_t target, int speed) {
    if (current == target) return current;
    const std::int64_t distance = target > current ? target - current : current - target;
    const std::int64_t step = std::min(std::max(distance / speed, kMinStep), distance);
    return target > current ? current + step : current - step;
}

// Moves the cursor to a script point (relative to the foreground window in coordinate mode 0): at once for
// speed 0, else in steps 20 ms apart, each covering 1/speed of the way left.
void MouseMoveTo(CMarquel_Script& engine, std::int64_t x, std::int64_t y, int speed) {
    Platform& platform = engine.platform;
    if (!engine.options.mouseCoordMode) {
        const Point origin = ForegroundOrigin(platform.input, platform.windows);
        x += origin.x;
        y += origin.y;
    }
    const Normalised target = Normalise(platform, x, y);
    if (speed == 0) {
        MoveAbsolute(platform, target);
        Pause(engine, kInstantMoveMs);
        return;
    }
    if (speed < 0 || speed > kMaxGlideSpeed) speed = kDefaultGlideSpeed;
    const Point cursor = platform.screen.CursorPosition();
    Normalised current = Normalise(platform, cursor.x, cursor.y);
    while (current != target) {
        current.x = StepToward(current.x, target.x, speed);
        current.y = StepToward(current.y, target.y, speed);
        MoveAbsolute(platform, current);
        if (Pause(engine, kStepMs)) break;
    }
}

void Click(CMarquel_Script& engine, Button button) {
    engine.platform.input.SendMouseEvent(button.down, 0, 0, 0);
    Pause(engine, engine.options.mouseClickDownDelay);
    engine.platform.input.SendMouseEvent(button.up, 0, 0, 0);
}

// The click count of MOUSECLICK and MOUSEDOUBLECLICK: the second argument when there is one, else 1.
int ClickCount(const ArgumentList& args) {
    return args.Count() >= 2 ? args[1].AsInteger() : 1;
}

// MOUSEMOVE(x, y [, speed]): the speed is read and not used; recorded moves are instant.
int MouseMove(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    MouseMoveTo(engine, args[0].AsInteger(), args[1].AsInteger(), 0);
    return kBuiltinOk;
}

// MOUSERELATIVEMOVE(dx, dy [, speed]): from where the cursor is, in screen pixels whatever the coordinate
// mode.
int MouseRelativeMove(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    Platform& platform = engine.platform;
    const Point cursor = platform.screen.CursorPosition();
    MoveAbsolute(platform, Normalise(platform, static_cast<std::int64_t>(cursor.x) + args[0].AsInteger(),
                                     static_cast<std::int64_t>(cursor.y) + args[1].AsInteger()));
    Pause(engine, kStepMs);
    return kBuiltinOk;
}

// MOUSECLICK(button [, clicks [, speed]])
int MouseClick(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    const Button button = ButtonNamed(args[0].AsText());
    for (int i = 0, clicks = ClickCount(args); i < clicks && !engine.keySender.Stopping(); ++i) {
        Click(engine, button);
        Pause(engine, engine.options.mouseClickDelay);
    }
    return kBuiltinOk;
}

// MOUSEDOUBLECLICK(button [, clicks [, speed]]): each of the clicks is a double click.
int MouseDoubleClick(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    const Button button = ButtonNamed(args[0].AsText());
    for (int i = 0, clicks = ClickCount(args); i < clicks && !engine.keySender.Stopping(); ++i) {
        Click(engine, button);
        Pause(engine, kDoubleClickGapMs);
        Click(engine, button);
        Pause(engine, engine.options.mouseClickDelay);
    }
    return kBuiltinOk;
}

int MouseDown(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    engine.platform.input.SendMouseEvent(ButtonNamed(args[0].AsText()).down, 0, 0, 0);
    return kBuiltinOk;
}

int MouseUp(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    engine.platform.input.SendMouseEvent(ButtonNamed(args[0].AsText()).up, 0, 0, 0);
    return kBuiltinOk;
}

// MOUSEWHEEL(direction [, notches]): "UP" turns the wheel away from the user, anything else towards.
int MouseWheel(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    const int amount =
        EqualsIgnoringAsciiCase(args[0].AsText(), "UP") ? mouse::kWheelNotch : -mouse::kWheelNotch;
    const int notches = args.Count() >= 2 ? args[1].AsInteger() : 1;
    for (int i = 0; i < notches && !engine.keySender.Stopping(); ++i) {
        engine.platform.input.SendMouseEvent(mouse::kWheel, 0, 0, amount);
        Pause(engine, engine.options.mouseClickDelay);
    }
    return kBuiltinOk;
}

// MOUSECLICKDRAG(button, x1, y1, x2, y2 [, speed]): the drag itself always glides, at speed 2 or more, so
// that the program under the cursor sees the button held while the cursor moves.
int MouseClickDrag(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    const Button button = ButtonNamed(args[0].AsText());
    int speed = args.Count() >= 6 ? args[5].AsInteger() : kDragDefaultSpeed;
    MouseMoveTo(engine, args[1].AsInteger(), args[2].AsInteger(), speed);
    if (speed < kDragMinSpeed && speed != kDragDefaultSpeed) speed = kDragMinSpeed;
    engine.platform.input.SendMouseEvent(button.down, 0, 0, 0);
    Pause(engine, engine.options.mouseClickDragDelay);
    MouseMoveTo(engine, args[3].AsInteger(), args[4].AsInteger(), speed);
    Pause(engine, engine.options.mouseClickDragDelay);
    engine.platform.input.SendMouseEvent(button.up, 0, 0, 0);
    Pause(engine, engine.options.mouseClickDelay);
    return kBuiltinOk;
}

// BLOCKINPUT(flag): a system without the function, or one that refuses, is not reported.
int BlockInput(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    engine.platform.input.BlockInput(args[0].AsInteger() != 0);
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"BLOCKINPUT", 1, 1, BlockInput},
    {"MOUSECLICK", 1, 3, MouseClick},
    {"MOUSECLICKDRAG", 5, 6, MouseClickDrag},
    {"MOUSEDOUBLECLICK", 1, 3, MouseDoubleClick},
    {"MOUSEDOWN", 1, 1, MouseDown},
    {"MOUSEMOVE", 2, 3, MouseMove},
    {"MOUSERELATIVEMOVE", 2, 3, MouseRelativeMove},
    {"MOUSEUP", 1, 1, MouseUp},
    {"MOUSEWHEEL", 1, 2, MouseWheel},
};

}  // namespace

BuiltinFamily MouseBuiltins() {
    return kRows;
}

}  // namespace tavrix
