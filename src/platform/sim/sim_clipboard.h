// A clipboard held in the process: what the simulated desktop, and Linux without a desktop, copy and paste.
#pragma once

#include <optional>
#include <string>

#include "platform/clipboard.h"

namespace tavrix {

class SimClipboard : public Clipboard {
  public:
    std::optional<std::string> GetText() override { return text_; }
    bool PutText(const std::string& text) override {
        text_ = text;
        return true;
    }

    // Test control: an empty clipboard, or one holding something other than text.
    void Clear() { text_.reset(); }

  private:
    std::optional<std::string> text_;
};

}  // namespace tavrix
