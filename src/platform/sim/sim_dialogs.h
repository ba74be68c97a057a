// Dialogs of the simulated desktop: every box is logged, and answered from a queue the test fills (the box's
// default button when the queue is empty).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace tavrix {

struct ShownBox {
    std::string caption;
    std::string text;
    unsigned flags = 0;
    int answer = 0;
    int timeoutMs = -1;  // -1: not a timed box
};

// What the simulated screen shows of the splash, progress and tray windows.
struct SimSplash {
    SplashRequest request;
};

struct SimProgress {
    ProgressRequest request;
    int percent = 0;
};

class SimDialogs : public Dialogs {
  public:
    int ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                       unsigned flags) override;
    std::optional<std::string> BrowseForFolder(WindowId owner, const std::string& title) override;
    void SetBusy(bool busy) override;
    // Answers from the queue; a queued id::kTimedOut stands for a box nobody answered in time.
    int ShowTimedMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                            unsigned flags, int timeoutMs) override;
    std::optional<std::vector<std::string>> ChooseFiles(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFolder(const FolderDialogRequest& request) override;
    bool ShowSplash(const SplashRequest& request) override;
    void HideSplash() override { splash_.reset(); }
    void ShowProgress(const ProgressRequest& request) override;
    void UpdateProgress(const ProgressUpdate& update) override;
    void HideProgress() override { progress_.reset(); }
    bool ShowTrayTip(const TrayTip& tip) override;

    // Test control.
    void QueueAnswer(int answer) { answers_.push_back(answer); }
    void QueueFolder(std::optional<std::string> folder) { folders_.push_back(std::move(folder)); }
    const std::vector<ShownBox>& Shown() const { return shown_; }
    const std::vector<std::string>& BrowseTitles() const { return browseTitles_; }
    bool Busy() const { return busyDepth_ > 0; }
    int BusyTransitions() const { return busyTransitions_; }
    // File dialogs answer from their queue, cancelling when it is empty; an empty answer cancels too.
    void QueueFiles(std::vector<std::string> files) { files_.push_back(std::move(files)); }
    const std::vector<FileDialogRequest>& FileRequests() const { return fileRequests_; }
    const std::vector<FolderDialogRequest>& FolderRequests() const { return folderRequests_; }
    const std::optional<SimSplash>& Splash() const { return splash_; }
    const std::optional<SimProgress>& Progress() const { return progress_; }
    const std::vector<TrayTip>& TrayTips() const { return trayTips_; }

  private:
    std::deque<int> answers_;
    std::deque<std::optional<std::string>> folders_;
    std::vector<ShownBox> shown_;
    std::vector<std::string> browseTitles_;
    std::deque<std::vector<std::string>> files_;
    std::vector<FileDialogRequest> fileRequests_;
    std::vector<FolderDialogRequest> folderRequests_;
    std::optional<SimSplash> splash_;
    std::optional<SimProgress> progress_;
    std::vector<TrayTip> trayTips_;
    int busyDepth_ = 0;
    int busyTransitions_ = 0;
};

}  // namespace tavrix
