#include "app/console/console_dialogs.h"

#include <istream>
#include <ostream>

namespace tavrix {

namespace {

bool HasYesAndNo(unsigned flags) {
    unsigned set = flags & mb::kButtonsMask;
    return set == mb::kYesNo || set == mb::kYesNoCancel;
}

}  // namespace

std::string WithLfLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

int ConsoleDialogs::ShowMessageBox(WindowId, const std::string& text, const std::string& caption,
                                   unsigned flags) {
    out_ << "=== " << caption << '\n' << WithLfLineBreaks(text) << "\n===\n";
    out_.flush();
    if (!HasYesAndNo(flags)) return DefaultButtonOf(flags);
    switch (answers_) {
        case ConsoleAnswers::Yes:
            return id::kYes;
        case ConsoleAnswers::No:
            return id::kNo;
        case ConsoleAnswers::Ask:
            return AskOnTerminal(flags);
        case ConsoleAnswers::Default:
            break;
    }
    return DefaultButtonOf(flags);
}

int ConsoleDialogs::AskOnTerminal(unsigned flags) {
    bool canCancel = (flags & mb::kButtonsMask) == mb::kYesNoCancel;
    for (;;) {
        prompt_ << (canCancel ? "[y]es, [n]o or [c]ancel? " : "[y]es or [n]o? ");
        prompt_.flush();
        std::string answer;
        // The end of input cancels what can be cancelled, and otherwise declines.
        if (!std::getline(in_, answer)) return canCancel ? id::kCancel : id::kNo;
        char first = answer.empty() ? '\0' : static_cast<char>(answer[0] | 0x20);
        if (first == 'y') return id::kYes;
        if (first == 'n') return id::kNo;
        if (first == 'c' && canCancel) return id::kCancel;
    }
}

std::optional<std::string> ConsoleDialogs::BrowseForFolder(WindowId, const std::string&) {
    std::optional<std::string> folder = std::move(folder_);
    folder_.reset();
    return folder;
}

int ConsoleDialogs::ShowTimedMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                                        unsigned flags, int) {
    return ShowMessageBox(owner, text, caption, flags);
}

std::optional<std::string> ConsoleDialogs::ChooseFolder(const FolderDialogRequest& request) {
    return BrowseForFolder(WindowId{}, request.title);
}

}  // namespace tavrix
