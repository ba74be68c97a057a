// The console's stand-in for message boxes and folder choices: a box is written to standard output as
// "=== caption", its text and "===", and answered without a window.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/dialogs.h"

namespace tavrix {

// How the console answers boxes that ask Yes or No.
enum class ConsoleAnswers {
    Default,  // the box's default button
    Yes,      // --yes
    No,       // --no
    Ask,      // a prompt on the terminal
};

class ConsoleDialogs : public Dialogs {
  public:
    ConsoleDialogs(std::istream& in, std::ostream& out, std::ostream& prompt, ConsoleAnswers answers)
        : in_(in), out_(out), prompt_(prompt), answers_(answers) {}

    int ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                       unsigned flags) override;
    // The folder given on the command line, once.
    std::optional<std::string> BrowseForFolder(WindowId owner, const std::string& title) override;
    void SetBusy(bool) override {}
    // Printed and answered like any box: the console never lets one time out.
    int ShowTimedMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                            unsigned flags, int timeoutMs) override;
    // The console has no file dialogs: every one is cancelled.
    std::optional<std::vector<std::string>> ChooseFiles(const FileDialogRequest&) override {
        return std::nullopt;
    }
    // As BrowseForFolder.
    std::optional<std::string> ChooseFolder(const FolderDialogRequest& request) override;
    // Windows that only show something have no place on the console; a picture must still be one.
    bool ShowSplash(const SplashRequest& request) override {
        return !request.picture || LooksLikePicture(*request.picture);
    }
    void HideSplash() override {}
    void ShowProgress(const ProgressRequest&) override {}
    void UpdateProgress(const ProgressUpdate&) override {}
    void HideProgress() override {}
    bool ShowTrayTip(const TrayTip&) override { return true; }

    void PresetFolder(std::string folder) { folder_ = std::move(folder); }

  private:
    int AskOnTerminal(unsigned flags);

    std::istream& in_;
    std::ostream& out_;
    std::ostream& prompt_;
    ConsoleAnswers answers_;
    std::optional<std::string> folder_;
};

// The box text with every line break (CR LF, CR or LF) as LF.
std::string WithLfLineBreaks(const std::string& text);

}  // namespace tavrix
