// Modal questions and choices put to the user: message boxes and the system's common dialogs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace tavrix {

// Message box flags and answers carry the values scripts and stored settings use.
namespace mb {
inline constexpr unsigned kOk = 0x0;
inline constexpr unsigned kOkCancel = 0x1;
inline constexpr unsigned kAbortRetryIgnore = 0x2;
inline constexpr unsigned kYesNoCancel = 0x3;
inline constexpr unsigned kYesNo = 0x4;
inline constexpr unsigned kRetryCancel = 0x5;
inline constexpr unsigned kCancelTryContinue = 0x6;
inline constexpr unsigned kButtonsMask = 0xF;
inline constexpr unsigned kIconError = 0x10;
inline constexpr unsigned kIconQuestion = 0x20;
inline constexpr unsigned kIconWarning = 0x30;
inline constexpr unsigned kIconInformation = 0x40;
inline constexpr unsigned kDefButton2 = 0x100;
inline constexpr unsigned kDefButton3 = 0x200;
inline constexpr unsigned kDefButton4 = 0x300;
inline constexpr unsigned kDefButtonMask = 0xF00;
inline constexpr unsigned kSetForeground = 0x10000;
}  // namespace mb

namespace id {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kAbort = 3;
inline constexpr int kRetry = 4;
inline constexpr int kIgnore = 5;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
inline constexpr int kTryAgain = 10;
inline constexpr int kContinue = 11;
// A timed box that closed itself because nobody answered in time.
inline constexpr int kTimedOut = -1;
}  // namespace id

// A file open or save dialog. The filter list holds one entry: its description and its patterns
// ("*.txt;*.log").
struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string initialFolder;
    std::string filterDescription;
    std::string filterPatterns;
    std::string defaultName;
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool multiSelect = false;
    bool createPrompt = false;
    bool overwritePrompt = false;
};

// The shell's folder browser, rooted at `root` (empty: the desktop).
struct FolderDialogRequest {
    WindowId owner;
    std::string title;
    std::string root;
    bool newDialogStyle = false;
    bool newFolderButton = true;
    bool editBox = false;
};

enum class TextAlign { Left, Centre, Right };

// A window that shows a text or a picture without taking the focus. A position of nullopt centres the
// window on the screen (the work area for progress windows).
struct SplashRequest {
    std::string title;
    std::string text;
    std::optional<std::string> picture;  // the picture file's bytes, stretched over the client area
    int width = 500;
    int height = 400;
    std::optional<int> x;
    std::optional<int> y;
    bool caption = true;
    bool topmost = true;
    bool disabled = true;
    TextAlign align = TextAlign::Centre;
    std::string fontName;  // empty: the default GUI face
    int fontPoints = 12;
    int fontWeight = 400;
};

struct ProgressRequest {
    std::string title;
    std::string mainText;
    std::string subText;
    std::optional<int> x;
    std::optional<int> y;
    bool caption = true;
    bool topmost = true;
    bool disabled = true;
};

// A change to the progress window; what is absent stays as it is.
struct ProgressUpdate {
    std::optional<int> percent;  // 0-100
    std::optional<std::string> subText;
    std::optional<std::string> mainText;
};

// An information balloon at the program's notification icon.
struct TrayTip {
    std::string title;  // at most 63 characters
    std::string text;   // at most 255 characters
    int timeoutMs = 0;
    unsigned iconFlags = 0;
};

// Whether the bytes are a picture in one of the formats the picture loaders of every backend read (BMP, GIF,
// JPEG, icons and metafiles by their signatures).
bool LooksLikePicture(const std::string& bytes);

// The answer a box gives when its default button is taken: the first button unless the flags name another.
int DefaultButtonOf(unsigned flags);

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Shows a modal box and returns the id of the button chosen.
    virtual int ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                               unsigned flags) = 0;
    // Lets the user pick a file-system folder; nullopt when nothing was chosen.
    virtual std::optional<std::string> BrowseForFolder(WindowId owner, const std::string& title) = 0;
    // Shows or restores the busy cursor around a long operation.
    virtual void SetBusy(bool busy) = 0;

    // A box that closes itself when `timeoutMs` pass unanswered, answering id::kTimedOut. Nothing it starts
    // outlives the call.
    virtual int ShowTimedMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                                    unsigned flags, int timeoutMs) = 0;
    // The chosen file's full path; with multi-select and several files, the folder and then each name.
    // nullopt on cancel or failure.
    virtual std::optional<std::vector<std::string>> ChooseFiles(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> ChooseFolder(const FolderDialogRequest& request) = 0;

    // One splash window at a time: showing one replaces the last. False when the picture cannot be loaded.
    virtual bool ShowSplash(const SplashRequest& request) = 0;
    virtual void HideSplash() = 0;
    // One progress window at a time, likewise; an update without a progress window does nothing.
    virtual void ShowProgress(const ProgressRequest& request) = 0;
    virtual void UpdateProgress(const ProgressUpdate& update) = 0;
    virtual void HideProgress() = 0;
    // False when the balloon could not be shown.
    virtual bool ShowTrayTip(const TrayTip& tip) = 0;
};

// Keeps the busy cursor up for a scope.
class BusyCursor {
  public:
    explicit BusyCursor(Dialogs& dialogs) : dialogs_(dialogs) { dialogs_.SetBusy(true); }
    ~BusyCursor() { dialogs_.SetBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    Dialogs& dialogs_;
};

}  // namespace tavrix
