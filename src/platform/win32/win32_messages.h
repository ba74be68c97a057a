#pragma once

#include "platform/messages.h"

namespace tavrix {

class Win32Messages : public Messages {
  public:
    bool PumpPending() override;
};

}  // namespace tavrix
