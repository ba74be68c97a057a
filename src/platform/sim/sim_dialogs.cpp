#include "platform/sim/sim_dialogs.h"

namespace tavrix {

int SimDialogs::ShowMessageBox(WindowId, const std::string& text, const std::string& caption,
                               unsigned flags) {
    int answer = DefaultButtonOf(flags);
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    shown_.push_back({caption, text, flags, answer});
    return answer;
}

std::optional<std::string> SimDialogs::BrowseForFolder(WindowId, const std::string& title) {
    browseTitles_.push_back(title);
    if (folders_.empty()) return std::nullopt;
    std::optional<std::string> folder = std::move(folders_.front());
    folders_.pop_front();
    return folder;
}

void SimDialogs::SetBusy(bool busy) {
    busyDepth_ += busy ? 1 : -1;
    ++busyTransitions_;
}

}  // namespace tavrix
