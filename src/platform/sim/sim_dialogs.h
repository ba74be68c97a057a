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
};

class SimDialogs : public Dialogs {
  public:
    int ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                       unsigned flags) override;
    std::optional<std::string> BrowseForFolder(WindowId owner, const std::string& title) override;
    void SetBusy(bool busy) override;

    // Test control.
    void QueueAnswer(int answer) { answers_.push_back(answer); }
    void QueueFolder(std::optional<std::string> folder) { folders_.push_back(std::move(folder)); }
    const std::vector<ShownBox>& Shown() const { return shown_; }
    const std::vector<std::string>& BrowseTitles() const { return browseTitles_; }
    bool Busy() const { return busyDepth_ > 0; }
    int BusyTransitions() const { return busyTransitions_; }

  private:
    std::deque<int> answers_;
    std::deque<std::optional<std::string>> folders_;
    std::vector<ShownBox> shown_;
    std::vector<std::string> browseTitles_;
    int busyDepth_ = 0;
    int busyTransitions_ = 0;
};

}  // namespace tavrix
