#pragma once

#include "platform/system_info.h"

namespace tavrix {

class PosixSystemInfo : public SystemInfo {
  public:
    std::string ProgramPath() override;
};

}  // namespace tavrix
