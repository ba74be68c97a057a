#pragma once

#include <memory>

#include "platform/dialogs.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_tray_tip.h"
#include "platform/win32/win32_window.h"

namespace tavrix {

namespace win32 {

// A window shown by a built-in with the fonts and bitmap its children draw with; the window goes first.
struct ShownWindow {
    UniqueFont font;
    UniqueFont boldFont;
    UniqueBitmap bitmap;
    Window window;
    HWND progressBar = nullptr;
    HWND mainLabel = nullptr;
    HWND subLabel = nullptr;
};

}  // namespace win32

class Win32Dialogs : public Dialogs {
  public:
    Win32Dialogs() = default;
    ~Win32Dialogs() override;
    Win32Dialogs(const Win32Dialogs&) = delete;
    Win32Dialogs& operator=(const Win32Dialogs&) = delete;

    int ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                       unsigned flags) override;
    std::optional<std::string> BrowseForFolder(WindowId owner, const std::string& title) override;
    void SetBusy(bool busy) override;
    // A second thread watches the clock and ends the box when the time has passed; it is joined before the
    // call returns.
    int ShowTimedMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                            unsigned flags, int timeoutMs) override;
    std::optional<std::vector<std::string>> ChooseFiles(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFolder(const FolderDialogRequest& request) override;
    bool ShowSplash(const SplashRequest& request) override;
    void HideSplash() override { splash_ = nullptr; }
    void ShowProgress(const ProgressRequest& request) override;
    void UpdateProgress(const ProgressUpdate& update) override;
    void HideProgress() override { progress_ = nullptr; }
    // The balloon belongs to a notification icon of the backend's own, removed when the balloon's time is up.
    bool ShowTrayTip(const TrayTip& tip) override;

  private:
    std::unique_ptr<win32::ShownWindow> splash_;
    std::unique_ptr<win32::ShownWindow> progress_;
    win32::TrayHost trayHost_;
    void* savedCursor_ = nullptr;  // the cursor to restore when the busy scope ends
    int busyDepth_ = 0;
};

}  // namespace tavrix
