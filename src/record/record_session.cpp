#include "record/record_session.h"

#include "base/app_title.h"
#include "record/hook_messages.h"

namespace tavrix {

RecordSession::RecordSession(Platform& platform, InputHook& hook, WindowId dialog, bool hiddenStart)
    : platform_(platform), hook_(hook), dialog_(dialog), recorder_(platform, dialog, hiddenStart) {}

RecordSession::~RecordSession() {
    if (state_ == State::Recording) hook_.Uninstall();
}

bool RecordSession::Start(bool detailMoves) {
    if (state_ != State::Idle) return false;
    if (!hook_.Install(dialog_)) {
        platform_.dialogs.ShowMessageBox(dialog_, kHookLoadFailed, kAppTitle, mb::kOk);
        return false;
    }
    recorder_.Start(detailMoves);
    state_ = State::Recording;
    return true;
}

bool RecordSession::OnHookMessage(unsigned message, std::uint64_t wParam, std::uint64_t lParam) {
    if (message == hook::kMouseEventMessage) {
        if (state_ == State::Recording) recorder_.OnMouseEvent(wParam, lParam);
        return true;
    }
    if (message == hook::kKeyboardEventMessage) {
        if (state_ == State::Recording) recorder_.OnKeyboardEvent(wParam, lParam);
        return true;
    }
    return false;
}

void RecordSession::Stop() {
    if (state_ != State::Recording) return;
    recorder_.Stop([this] { hook_.Uninstall(); });
    state_ = State::Stopped;
}

void RecordSession::Cancel() {
    if (state_ == State::Recording) hook_.Uninstall();
    state_ = State::Cancelled;
}

void RecordSession::OpenHelp(const std::string& page, const std::function<bool(const std::string&)>& open) {
    if (open(page)) return;
    platform_.dialogs.ShowMessageBox(dialog_, kHelpPageFailed + page + ".", kAppTitle, mb::kOk);
}

}  // namespace tavrix
