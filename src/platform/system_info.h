// Facts about the running program and its machine.
#pragma once

#include <string>

namespace tavrix {

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    // Full path of the running executable.
    virtual std::string ProgramPath() = 0;
};

}  // namespace tavrix
