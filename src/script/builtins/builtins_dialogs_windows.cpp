// The windows that only show something: splash text and pictures, the progress window and tray balloons.
#include <algorithm>
#include <string>

#include "script/builtins/builtins_dialogs.h"
#include "script/engine.h"

namespace tavrix {

namespace {

using Args = const ArgumentList&;

// "The requested picture file could not be loaded."
constexpr int kPictureNotLoaded = 47;
constexpr int kMaxWindowSize = 32767;

// Option bits of the splash and progress windows.
constexpr int kNoCaption = 1;
constexpr int kNotTopmost = 2;
constexpr int kAlignLeft = 4;
constexpr int kAlignRight = 8;
constexpr int kNotDisabled = 16;

// An optional argument that counts only when given and not -1.
std::optional<int> Given(Args args, std::size_t index) {
    if (args.Count() <= index) return std::nullopt;
    const int value = args[index].AsInteger();
    if (value == -1) return std::nullopt;
    return value;
}

// A client size: the argument when given and not negative, else the default.
int SizeArgument(Args args, std::size_t index, int fallback) {
    std::optional<int> value = Given(args, index);
    if (!value || *value < 0) return fallback;
    return std::min(*value, kMaxWindowSize);
}

template <typename Request>
void ApplyWindowOptions(int options, Request& request) {
    request.caption = (options & kNoCaption) == 0;
    request.topmost = (options & kNotTopmost) == 0;
    request.disabled = (options & kNotDisabled) == 0;
}

// Width, height, x, y and options, in the places both splash built-ins give them.
SplashRequest SplashWindow(Args args) {
    SplashRequest request;
    request.title = args[0].AsText();
    request.width = SizeArgument(args, 2, 500);
    request.height = SizeArgument(args, 3, 400);
    request.x = Given(args, 4);
    request.y = Given(args, 5);
    if (std::optional<int> options = Given(args, 6)) ApplyWindowOptions(*options, request);
    return request;
}

TextAlign AlignOf(int options) {
    const bool left = (options & kAlignLeft) != 0;
    const bool right = (options & kAlignRight) != 0;
    if (left == right) return TextAlign::Centre;
    return left ? TextAlign::Left : TextAlign::Right;
}

// SPLASHTEXTON (title, text [, width [, height [, x [, y [, options [, font [, size [, weight]]]]]]]]).
int SplashTextOn(CMarquel_Script& engine, Args args, ScriptValue&) {
    SplashRequest request = SplashWindow(args);
    request.text = args[1].AsText();
    if (std::optional<int> options = Given(args, 6)) request.align = AlignOf(*options);
    if (args.Count() > 7) request.fontName = args[7].AsText();
    const int points = args[8].AsInteger();
    if (points >= 6) request.fontPoints = std::min(points, 1000);
    const int weight = args[9].AsInteger();
    if (args.Count() > 9 && weight >= 0 && weight <= 1000) request.fontWeight = weight;
    engine.platform.dialogs.ShowSplash(request);
    return kBuiltinOk;
}

// SPLASHIMAGEON (title, picture file [, width [, height [, x [, y [, options]]]]]): a file that cannot be
// read or is no picture stops the script.
int SplashImageOn(CMarquel_Script& engine, Args args, ScriptValue&) {
    Dialogs& dialogs = engine.platform.dialogs;
    dialogs.HideSplash();
    SplashRequest request = SplashWindow(args);
    request.picture = engine.platform.files.ReadAll(args[1].AsText());
    if (!request.picture || !dialogs.ShowSplash(request)) {
        engine.ReportError(kPictureNotLoaded);
        return kBuiltinFailed;
    }
    return kBuiltinOk;
}

int SplashOff(CMarquel_Script& engine, Args, ScriptValue&) {
    engine.platform.dialogs.HideSplash();
    return kBuiltinOk;
}

// PROGRESSON (title, main text [, sub text [, x [, y [, options]]]]).
int ProgressOn(CMarquel_Script& engine, Args args, ScriptValue&) {
    ProgressRequest request;
    request.title = args[0].AsText();
    request.mainText = args[1].AsText();
    if (args.Count() >= 3) request.subText = args[2].AsText();
    request.x = Given(args, 3);
    request.y = Given(args, 4);
    if (std::optional<int> options = Given(args, 5)) ApplyWindowOptions(*options, request);
    engine.platform.dialogs.ShowProgress(request);
    return kBuiltinOk;
}

// PROGRESSSET (percent [, sub text [, main text]]): a percent outside 0-100 leaves the bar, an empty sub text
// leaves the sub text.
int ProgressSet(CMarquel_Script& engine, Args args, ScriptValue&) {
    ProgressUpdate update;
    const double percent = args[0].AsNumber();
    if (percent >= 0 && percent <= 100) update.percent = static_cast<int>(percent);
    if (args.Count() >= 2 && !args[1].AsText().empty()) update.subText = args[1].AsText();
    if (args.Count() >= 3) update.mainText = args[2].AsText();
    engine.platform.dialogs.UpdateProgress(update);
    return kBuiltinOk;
}

int ProgressOff(CMarquel_Script& engine, Args, ScriptValue&) {
    engine.platform.dialogs.HideProgress();
    return kBuiltinOk;
}

// TRAYTIP (title, text, timeout s [, icon option]): balloons exist from Windows 2000 on; before that the
// built-in does nothing.
int TrayTipBuiltin(CMarquel_Script& engine, Args args, ScriptValue&) {
    const OsVersion& os = engine.os;
    if (!os.posixHost && !(os.ntPlatform && os.major >= 5)) return kBuiltinOk;
    TrayTip tip;
    tip.title = args[0].AsText().substr(0, 63);
    tip.text = args[1].AsText().substr(0, 255);
    const double timeoutMs = args[2].AsNumber() * 1000.0;
    tip.timeoutMs = timeoutMs > 0 ? static_cast<int>(std::min(timeoutMs, 2147483647.0)) : 0;
    tip.iconFlags = static_cast<unsigned>(args[3].AsInteger());
    engine.platform.dialogs.ShowTrayTip(tip);
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"SPLASHTEXTON", 2, 10, SplashTextOn}, {"SPLASHIMAGEON", 2, 7, SplashImageOn},
    {"SPLASHOFF", 0, 0, SplashOff},        {"PROGRESSON", 2, 6, ProgressOn},
    {"PROGRESSSET", 1, 3, ProgressSet},    {"PROGRESSOFF", 0, 0, ProgressOff},
    {"TRAYTIP", 3, 4, TrayTipBuiltin},
};

}  // namespace

BuiltinFamily NotificationBuiltins() {
    return kRows;
}

}  // namespace tavrix
