#include "script/builtins/window_search.h"

#include <cstdio>

#include "base/ascii_case.h"
#include "script/engine.h"

namespace tavrix {

namespace {

constexpr std::size_t kTitleChars = 1023;
constexpr std::size_t kTextChars = 32767;
constexpr std::size_t kClassChars = 255;

}  // namespace

std::string FormatHandle(WindowId window) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(window.value));
    return text;
}

bool IsWindowHung(Windows& windows, WindowId window) {
    return windows.IsHung(window);
}

WindowSearch::WindowSearch(Windows& windows, Input& input, const EngineOptions& options,
                           WindowSearchParams& params)
    : windows_(windows), input_(input), options_(options), params_(params) {}

WindowSearch::WindowSearch(CMarquel_Script& engine)
    : WindowSearch(engine.platform.windows, engine.platform.input, engine.options, engine.windowSearch) {}

void WindowSearch::SetSearch(const ArgumentList& args) {
    SetSearch(args[0].AsText(), args.Count() >= 2 ? args[1].AsText() : std::string());
}

void WindowSearch::SetSearch(std::string title, std::string text) {
    params_.title = std::move(title);
    params_.text = std::move(text);
}

WindowId WindowSearch::window() const {
    return params_.lastFound;
}

bool WindowSearch::FindTargetWindow() {
    const std::string& title = params_.title;
    if (options_.winTitleMatchMode == 4) {
        if (title.empty() || EqualsIgnoringAsciiCase(title, "last"))
            return windowFound_ = bool(params_.lastFound);
        if (EqualsIgnoringAsciiCase(title, "active")) {
            params_.lastFound = input_.ForegroundWindow();
            return windowFound_ = true;
        }
    } else if (title.empty() && params_.text.empty()) {
        params_.lastFound = input_.ForegroundWindow();
        return windowFound_ = true;
    }
    windowFound_ = false;
    const std::vector<WindowId> candidates = options_.winSearchChildren
                                                 ? windows_.Descendants(windows_.DesktopWindow())
                                                 : windows_.TopLevelWindows();
    for (WindowId candidate : candidates) {
        if (Matches(candidate)) break;
    }
    return windowFound_;
}

bool WindowSearch::Matches(WindowId candidate) {
    params_.lastFound = candidate;
    if (!TitleMatches(candidate, windows_.Title(candidate, kTitleChars))) return false;
    if (!TextMatches(candidate)) return false;
    windowFound_ = true;
    return true;
}

bool WindowSearch::TitleMatches(WindowId candidate, const std::string& title) {
    const std::string& wanted = params_.title;
    switch (options_.winTitleMatchMode) {
        case 2:
            return title.find(wanted) != std::string::npos;
        case 3:
            return title == wanted;
        case 4:
            if (StartsWithIgnoringAsciiCase(wanted, "classname="))
                return windows_.ClassName(candidate, kClassChars) == wanted.substr(10);
            if (StartsWithIgnoringAsciiCase(wanted, "handle="))
                return EqualsIgnoringAsciiCase(FormatHandle(candidate), wanted.substr(7));
            [[fallthrough]];
        default:
            return title.compare(0, wanted.size(), wanted) == 0;
    }
}

bool WindowSearch::TextMatches(WindowId candidate) {
    const std::string& wanted = params_.text;
    if (wanted.empty()) return true;
    const bool viaMessages = options_.winTextMatchMode == 1;
    if (viaMessages && IsWindowHung(windows_, candidate)) return false;
    for (WindowId child : windows_.Descendants(candidate)) {
        if (!options_.winDetectHiddenText && !windows_.IsVisible(child)) continue;
        std::string text;
        if (viaMessages) {
            text = windows_.SendForText(child, wmsg::kGetText, kTextChars + 1, kTextChars).value_or("");
        } else {
            text = windows_.Title(child, kTextChars);
        }
        if (!text.empty() && text.find(wanted) != std::string::npos) return true;
    }
    return false;
}

bool WindowSearch::FindControl(const std::string& title, const std::string& text,
                               const std::string& controlId) {
    SetSearch(title, text);
    if (!FindTargetWindow()) return false;
    controlId_ = controlId;
    instanceCounter_ = 0;
    controlFound_ = false;
    const WindowId window = params_.lastFound;
    if (controlId_.empty()) {
        foundControl_ = window;
        return controlFound_ = true;
    }
    classPass_ = true;
    const std::vector<WindowId> descendants = windows_.Descendants(window);
    for (WindowId child : descendants) {
        const std::string className = windows_.ClassName(child, kClassChars);
        if (controlId_.compare(0, className.size(), className) != 0) continue;
        ++instanceCounter_;
        if (className + std::to_string(instanceCounter_) == controlId_) {
            foundControl_ = child;
            controlFound_ = true;
            break;
        }
    }
    if (!controlFound_) {
        classPass_ = false;
        for (WindowId child : descendants) {
            if (windows_.Title(child, kTitleChars) == controlId_) {
                foundControl_ = child;
                controlFound_ = true;
                break;
            }
        }
    }
    return controlFound_;
}

ThreadAttachment::ThreadAttachment(Windows& windows, Input& input, WindowId window) : input_(input) {
    if (!window || IsWindowHung(windows, window)) return;
    own_ = input.CurrentThreadId();
    other_ = input.WindowThreadId(window);
    attached_ = input.AttachThreadInput(own_, other_, true);
}

ThreadAttachment::~ThreadAttachment() {
    if (attached_) input_.AttachThreadInput(own_, other_, false);
}

}  // namespace tavrix
