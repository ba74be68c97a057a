#include "platform/sim/sim_dialogs.h"

namespace tavrix {

int SimDialogs::ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                               unsigned flags) {
    return ShowTimedMessageBox(owner, text, caption, flags, -1);
}

int SimDialogs::ShowTimedMessageBox(WindowId, const std::string& text, const std::string& caption,
                                    unsigned flags, int timeoutMs) {
    int answer = DefaultButtonOf(flags);
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    shown_.push_back({caption, text, flags, answer, timeoutMs});
    return answer;
}

std::optional<std::vector<std::string>> SimDialogs::ChooseFiles(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    if (files_.empty()) return std::nullopt;
    std::vector<std::string> files = std::move(files_.front());
    files_.pop_front();
    if (files.empty()) return std::nullopt;
    return files;
}

std::optional<std::string> SimDialogs::ChooseFolder(const FolderDialogRequest& request) {
    folderRequests_.push_back(request);
    return BrowseForFolder(WindowId{}, request.title);
}

bool SimDialogs::ShowSplash(const SplashRequest& request) {
    splash_.reset();
    if (request.picture && !LooksLikePicture(*request.picture)) return false;
    splash_ = SimSplash{request};
    return true;
}

void SimDialogs::ShowProgress(const ProgressRequest& request) {
    progress_ = SimProgress{request, 0};
}

void SimDialogs::UpdateProgress(const ProgressUpdate& update) {
    if (!progress_) return;
    if (update.percent) progress_->percent = *update.percent;
    if (update.subText) progress_->request.subText = *update.subText;
    if (update.mainText) progress_->request.mainText = *update.mainText;
}

bool SimDialogs::ShowTrayTip(const TrayTip& tip) {
    trayTips_.push_back(tip);
    return true;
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
