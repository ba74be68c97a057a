#pragma once

#include "platform/system_info.h"

namespace tavrix {

class Win32SystemInfo : public SystemInfo {
  public:
    std::string ProgramPath() override;
};

}  // namespace tavrix
