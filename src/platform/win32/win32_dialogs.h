#pragma once

#include "platform/dialogs.h"

namespace tavrix {

class Win32Dialogs : public Dialogs {
  public:
    int ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                       unsigned flags) override;
    std::optional<std::string> BrowseForFolder(WindowId owner, const std::string& title) override;
    void SetBusy(bool busy) override;

  private:
    void* savedCursor_ = nullptr;  // the cursor to restore when the busy scope ends
    int busyDepth_ = 0;
};

}  // namespace tavrix
