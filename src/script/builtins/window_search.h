// The window search every built-in with a title shares, and the control lookup inside the found window.
// The search title, text and last window live in the engine (they persist between built-ins and are saved
// around nested runs); the rest of a search lasts for one built-in.
#pragma once

#include <cstdint>
#include <string>

#include "platform/input.h"
#include "platform/windows.h"
#include "script/builtin_table.h"
#include "script/options.h"

namespace tavrix {

struct WindowSearchParams;
class CMarquel_Script;

// The form a handle takes in scripts: 16 upper-case hex digits, as "%p" prints it on Windows.
std::string FormatHandle(WindowId window);

// Whether the window does not answer, so that no message is sent to it.
bool IsWindowHung(Windows& windows, WindowId window);

class WindowSearch {
  public:
    WindowSearch(Windows& windows, Input& input, const EngineOptions& options, WindowSearchParams& params);
    explicit WindowSearch(CMarquel_Script& engine);

    // Stores the first argument as the title and the second as the text (empty when absent).
    void SetSearch(const ArgumentList& args);
    void SetSearch(std::string title, std::string text);

    // Finds the window named by the stored title and text; on success the last window is that window.
    bool FindTargetWindow();
    // Finds the window, then the control in it; an empty control id means the window itself.
    bool FindControl(const std::string& title, const std::string& text, const std::string& controlId);

    WindowId window() const;
    WindowId control() const { return foundControl_; }
    bool windowFound() const { return windowFound_; }

  private:
    bool Matches(WindowId candidate);
    bool TitleMatches(WindowId candidate, const std::string& title);
    bool TextMatches(WindowId candidate);

    Windows& windows_;
    Input& input_;
    const EngineOptions& options_;
    WindowSearchParams& params_;
    bool windowFound_ = false;
    std::string controlId_;
    std::uint32_t instanceCounter_ = 0;
    bool controlFound_ = false;
    bool classPass_ = false;
    WindowId foundControl_;
};

// Shares the engine thread's input with a window's thread for one scope, so that focus and activation calls
// act on that thread's state. A hung window is left alone.
class ThreadAttachment {
  public:
    ThreadAttachment(Windows& windows, Input& input, WindowId window);
    ~ThreadAttachment();
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;

  private:
    Input& input_;
    std::uint32_t own_ = 0;
    std::uint32_t other_ = 0;
    bool attached_ = false;
};

}  // namespace tavrix
