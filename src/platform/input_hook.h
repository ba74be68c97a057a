// The input hook library: loaded for a recording, it reports every mouse and keyboard event of the desktop to
// one window as posted messages (numbers and contents in record/hook_messages.h) until it is released.
#pragma once

#include "platform/types.h"

namespace tavrix {

class InputHook {
  public:
    virtual ~InputHook() = default;
    // Loads the library and has it report to `window`; a hook installed before is released first. False,
    // with nothing loaded, when the library cannot be loaded. A library without the install entry loads
    // and reports nothing.
    virtual bool Install(WindowId window) = 0;
    // Removes the hooks and releases the library; nothing when none is loaded. No message is posted after
    // it returns.
    virtual void Uninstall() = 0;
    virtual bool IsInstalled() const = 0;
};

}  // namespace tavrix
