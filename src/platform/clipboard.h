// The desktop's clipboard, as plain text.
#pragma once

#include <optional>
#include <string>

namespace tavrix {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // The text on the clipboard; nullopt when it holds none or cannot be opened.
    virtual std::optional<std::string> GetText() = 0;
    // Replaces the clipboard's content with `text`; false when the memory or the clipboard cannot be had.
    virtual bool PutText(const std::string& text) = 0;
};

}  // namespace tavrix
