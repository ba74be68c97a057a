// Owns one backend of every family and hands them out as a Platform. Which backends: the real Windows ones in
// the Windows build; on Linux the POSIX system with the simulated desktop. Tests choose their own mix.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace tavrix {

class PlatformHost {
  public:
    // `dialogs`, when given, stands in for the backend's own (the console runner prints its boxes instead).
    explicit PlatformHost(Dialogs* dialogs = nullptr);
    ~PlatformHost();
    PlatformHost(const PlatformHost&) = delete;
    PlatformHost& operator=(const PlatformHost&) = delete;

    Platform& platform() { return *platform_; }

  private:
    struct Backends;
    std::unique_ptr<Backends> backends_;
    std::unique_ptr<Platform> platform_;
};

}  // namespace tavrix
