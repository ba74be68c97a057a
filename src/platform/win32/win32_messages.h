#pragma once

#include "platform/messages.h"

namespace tavrix {

class Win32Messages : public Messages {
  public:
    bool PumpPending() override;
    bool WaitForMessage(std::uint32_t ms) override;

  private:
    unsigned long lastIdleSignal_ = 0;  // tick count of the last look that marked us idle
};

}  // namespace tavrix
