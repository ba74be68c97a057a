#include "record/recorder.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

#include "keys/action_description.h"
#include "keys/key_names.h"
#include "record/active_win_path.h"
#include "record/hook_messages.h"

namespace tavrix {

namespace {

// Below this many milliseconds since the last event no wait is written: mouse events are quicker than a
// hand, key events quicker than typing.
constexpr std::uint32_t kMouseWaitThresholdMs = 50;
constexpr std::uint32_t kKeyWaitThresholdMs = 200;
// A move this soon after the last written line only updates the pending position.
constexpr std::uint32_t kMergeMovesWithinMs = 20;
// A shorter pause before a key going down is typing rhythm, which faster runs drop.
constexpr std::uint32_t kRemovableKeyWaitBelowMs = 800;
constexpr int kVkTab = 9;

constexpr std::string_view kMovePrefix = "Mouse move to ";
constexpr std::string_view kWaitPrefix = "Wait ";
constexpr std::string_view kKeyDownPrefix = "Key Down ";
constexpr std::string_view kKeyUpPrefix = "Key Up ";
constexpr char kTabWait[] = "Wait 200 milliseconds";
constexpr char kEndComment[] = "Comment: ==== End of recorded actions ====";
constexpr char kStartComment[] = "Comment: ==== Start recorded actions ====";

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

// The keys of the record hotkey (Ctrl, Alt and R, and the sides of Ctrl and Alt).
bool IsRecordHotkeyKey(std::uint64_t code) {
    switch (code) {
        case 17:
        case 18:
        case 82:
        case 162:
        case 163:
        case 164:
        case 165:
            return true;
        default:
            return false;
    }
}

bool IsButtonMessage(unsigned m) {
    return (m >= hook::kNonClientLeftDown && m <= hook::kNonClientRightUp) ||
           (m >= hook::kLeftDown && m <= hook::kRightUp);
}

// The key a "Key Down " line presses, as its matching "Key Up " line starts; none for a bracketed name
// without its closing bracket.
std::optional<std::string_view> KeyOfKeyDownLine(std::string_view line) {
    const std::string_view rest = line.substr(kKeyDownPrefix.size());
    if (rest.starts_with('<')) {
        const std::size_t close = rest.find('>');
        if (close == std::string_view::npos) return std::nullopt;
        return rest.substr(0, close + 1);
    }
    return rest.substr(0, rest.find(' '));
}

}  // namespace

Recorder::Recorder(Platform& platform, WindowId dialog, bool hiddenStart)
    : platform_(platform), dialog_(dialog), hiddenStart_(hiddenStart) {}

void Recorder::Start(bool detailMoves) {
    detailMoves_ = detailMoves;
    lines_.clear();
    windows_.clear();
    lastWindow_ = {};
    pendingMove_.clear();
    firstEvent_ = true;
    lastEventTime_ = lastLineTime_ = platform_.clock.TickCount();
}

std::uint32_t Recorder::Elapsed(std::uint32_t now) {
    if (firstEvent_) {
        firstEvent_ = false;
        lastEventTime_ = lastLineTime_ = now;
        return 0;
    }
    // Unsigned, so that the tick count's wrap still gives the time between.
    return now - lastEventTime_;
}

void Recorder::AppendWait(std::uint32_t ms, bool removableAtFasterSpeed) {
    std::string line = "Wait " + std::to_string(ms) + " milliseconds";
    if (removableAtFasterSpeed) line += kFasterSpeedMark;
    lines_.push_back(std::move(line));
}

bool Recorder::LastLineIsMove() const {
    return !lines_.empty() && StartsWith(lines_.back(), kMovePrefix);
}

void Recorder::FlushPendingMove() {
    if (pendingMove_.empty()) return;
    // The same position already written with the faster-speed mark gives way to the plain line.
    if (!lines_.empty() && lines_.back().size() > pendingMove_.size() &&
        StartsWith(lines_.back(), pendingMove_)) {
        lines_.pop_back();
    }
    lines_.push_back(std::move(pendingMove_));
    pendingMove_.clear();
}

int Recorder::WinIndexFor(const RecWinInfo& record) const {
    if (windows_.empty()) return 1;
    for (const RecWinInfo& seen : windows_) {
        if (seen.WinPath == record.WinPath && seen.Window == record.Window) return seen.WinIndex;
    }
    std::vector<WindowId> handles;
    for (const RecWinInfo& seen : windows_) {
        if (seen.WinPath == record.WinPath &&
            std::find(handles.begin(), handles.end(), seen.Window) == handles.end()) {
            handles.push_back(seen.Window);
        }
    }
    return 1 + static_cast<int>(handles.size());
}

std::string Recorder::WindowSuffix(WindowId window) {
    CActiveWinPath capture(platform_);
    if (!capture.CaptureWindowIdentity(window)) return {};
    RecWinInfo record = capture.working;
    if (!windows_.empty() && record.WinPath == lastWindow_.WinPath && record.Window == lastWindow_.Window) {
        return {};
    }
    record.WinIndex = WinIndexFor(record);
    windows_.push_back(record);
    lastWindow_ = std::move(record);
    return std::string(kDescriptionWindowSuffix) + std::to_string(windows_.size() - 1) + "]";
}

bool Recorder::IsAimedAtDialog(unsigned message, WindowId target) {
    if (!dialog_) return false;
    // A button event says where it went: one aimed at another window is the user's, also the click that
    // takes them from the dialog to their window while the dialog is still in front. Dropping that down
    // would leave its up standing alone in the robot.
    if (IsButtonMessage(message)) return target == dialog_ || platform_.windows.IsChild(dialog_, target);
    return message == hook::kWheel && platform_.input.ForegroundWindow() == dialog_;
}

void Recorder::OnMouseEvent(std::uint64_t message, std::uint64_t lParam) {
    const auto m = static_cast<unsigned>(message);
    const WindowId target{lParam};
    if (IsAimedAtDialog(m, target)) return;
    const char* button = nullptr;
    bool withWindow = false;
    switch (m) {
        case hook::kMouseMove:
        case hook::kNonClientMove:
            break;
        case hook::kLeftDown:
        case hook::kNonClientLeftDown:
            button = "Mouse Left Down", withWindow = true;
            break;
        case hook::kLeftDoubleClick:
        case hook::kNonClientLeftDoubleClick:
            button = "Mouse Double Click", withWindow = true;
            break;
        case hook::kRightDown:
        case hook::kNonClientRightDown:
            button = "Mouse Right Down", withWindow = true;
            break;
        case hook::kLeftUp:
        case hook::kNonClientLeftUp:
            button = "Mouse Left Up";
            break;
        case hook::kRightUp:
        case hook::kNonClientRightUp:
            button = "Mouse Right Up";
            break;
        case hook::kWheel:
            button = (lParam & 0xFFFF) != 0 ? "Mouse Scroll Up" : "Mouse Scroll Down";
            break;
        // Middle and extra buttons and the right double-click are not part of the vocabulary.
        default:
            return;
    }
    const std::uint32_t now = platform_.clock.TickCount();
    const std::uint32_t elapsed = Elapsed(now);
    if (button) {
        HandleButton(button, target, withWindow, elapsed);
        lastEventTime_ = lastLineTime_ = now;
    } else {
        HandleMove(lParam, now, elapsed);
    }
}

void Recorder::HandleMove(std::uint64_t lParam, std::uint32_t now, std::uint32_t elapsed) {
    // Signed, so that a screen left of or above the primary one keeps its negative coordinates.
    const int x = static_cast<std::int16_t>(lParam & 0xFFFF);
    const int y = static_cast<std::int16_t>((lParam >> 16) & 0xFFFF);
    std::string move = std::string(kMovePrefix) + std::to_string(x) + ", " + std::to_string(y);
    const bool afterMove = LastLineIsMove();
    lastEventTime_ = now;
    if (afterMove && now - lastLineTime_ < kMergeMovesWithinMs && !detailMoves_) {
        pendingMove_ = std::move(move);
        return;
    }
    if (elapsed > kMouseWaitThresholdMs) AppendWait(elapsed, afterMove);
    if (afterMove) {
        // Faster runs skip the way there; the flush keeps the position where the pointer stopped.
        pendingMove_ = move;
        lines_.push_back(move + std::string(kFasterSpeedMark));
    } else {
        lines_.push_back(std::move(move));
        pendingMove_.clear();
    }
    lastLineTime_ = now;
}

void Recorder::HandleButton(const char* text, WindowId target, bool withWindow, std::uint32_t elapsed) {
    FlushPendingMove();
    if (elapsed > kMouseWaitThresholdMs) AppendWait(elapsed, false);
    lines_.push_back(text + (withWindow ? WindowSuffix(target) : std::string()));
}

void Recorder::OnKeyboardEvent(std::uint64_t keyCode, std::uint64_t lParam) {
    if (dialog_ && platform_.input.ForegroundWindow() == dialog_) return;
    const auto transition = static_cast<unsigned>((lParam >> 16) & 0xFFFF);
    if (transition != hook::kKeyWentDown && transition != hook::kKeyWentUp) return;
    // A key without a name would come back as a key it is not; it is left out of the recording.
    const std::string name = keyCode <= 255 ? KeyCodeToName(static_cast<int>(keyCode)) : std::string();
    if (name.empty()) return;

    const std::uint32_t now = platform_.clock.TickCount();
    const bool first = firstEvent_;
    const std::uint32_t elapsed = Elapsed(now);
    if (transition == hook::kKeyWentDown) {
        FlushPendingMove();
        if (elapsed > kKeyWaitThresholdMs) AppendWait(elapsed, elapsed < kRemovableKeyWaitBelowMs);
        const std::string suffix = WindowSuffix(platform_.input.ForegroundWindow());
        lines_.push_back(std::string(kKeyDownPrefix) + name + suffix);
        if (keyCode == kVkTab) lines_.push_back(kTabWait);
    } else {
        if (hiddenStart_ && first && IsRecordHotkeyKey(keyCode)) {
            // The record hotkey's own release: the recording starts with the next event.
            firstEvent_ = true;
            return;
        }
        FlushPendingMove();
        if (elapsed > kKeyWaitThresholdMs) AppendWait(elapsed, false);
        lines_.push_back(std::string(kKeyUpPrefix) + name);
    }
    lastEventTime_ = lastLineTime_ = now;
}

void Recorder::Stop(const std::function<void()>& releaseHook) {
    // Where the pointer went last, even when it was merged and never written.
    FlushPendingMove();
    RemoveUnreleasedKeys();
    RemoveLeadingHotkeyReleases();
    RemoveTrailingWaitsAndKeyDowns();
    if (releaseHook) releaseHook();
    KeepMovesBeforeWaits();
}

void Recorder::RemoveUnreleasedKeys() {
    // What follows "Key Up " in the lines after the one being looked at, sorted so that a key's release is
    // found as the first entry at or after the key.
    std::set<std::string_view> laterReleases;
    std::vector<bool> unreleased(lines_.size(), false);
    for (std::size_t i = lines_.size(); i-- > 0;) {
        const std::string_view line = lines_[i];
        if (StartsWith(line, kKeyDownPrefix)) {
            if (const std::optional<std::string_view> key = KeyOfKeyDownLine(line)) {
                const auto release = laterReleases.lower_bound(*key);
                unreleased[i] = release == laterReleases.end() || !release->starts_with(*key);
            }
        }
        if (StartsWith(line, kKeyUpPrefix)) laterReleases.insert(line.substr(kKeyUpPrefix.size()));
    }
    std::vector<std::string> kept;
    kept.reserve(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!unreleased[i]) kept.push_back(std::move(lines_[i]));
    }
    lines_ = std::move(kept);
}

void Recorder::RemoveLeadingHotkeyReleases() {
    std::size_t i = 0;
    while (i < lines_.size()) {
        if (StartsWith(lines_[i], "Key Up <Ctrl>") || StartsWith(lines_[i], "Key Up <Alt>")) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (StartsWith(lines_[i], kWaitPrefix)) {
            ++i;
        } else {
            break;
        }
    }
}

void Recorder::RemoveTrailingWaitsAndKeyDowns() {
    while (!lines_.empty() &&
           (StartsWith(lines_.back(), kWaitPrefix) || StartsWith(lines_.back(), kKeyDownPrefix))) {
        lines_.pop_back();
    }
}

void Recorder::KeepMovesBeforeWaits() {
    for (std::size_t i = 1; i < lines_.size(); ++i) {
        std::string& before = lines_[i - 1];
        if (StartsWith(lines_[i], kWaitPrefix) && StartsWith(before, kMovePrefix) &&
            before.ends_with(kFasterSpeedMark)) {
            before.resize(before.size() - kFasterSpeedMark.size());
        }
    }
}

std::vector<std::string> RecordedActionList(const std::vector<std::string>& lines) {
    std::vector<std::string> actions;
    for (const std::string& line : lines) {
        if (!line.empty()) actions.push_back(line);
    }
    if (actions.empty()) return actions;
    actions.insert(actions.begin(), kStartComment);
    actions.push_back(kEndComment);
    return actions;
}

}  // namespace tavrix
