#pragma once

#include "platform/clipboard.h"
#include "platform/win32/win32_handles.h"

namespace tavrix {

// The system clipboard as CF_TEXT, opened for a message-only window of its own.
class Win32Clipboard : public Clipboard {
  public:
    std::optional<std::string> GetText() override;
    bool PutText(const std::string& text) override;

  private:
    bool Open();
    win32::UniqueWindow owner_;
};

}  // namespace tavrix
