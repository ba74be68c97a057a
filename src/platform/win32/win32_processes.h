#pragma once

#include "platform/processes.h"

namespace tavrix {

class Win32Processes : public Processes {
  public:
    std::optional<std::vector<ProcessEntry>> List() override;
    bool Terminate(std::uint32_t pid, std::uint32_t exitCode) override;
    bool SetPriority(std::uint32_t pid, std::uint32_t priorityClass) override;
    StartResult Start(const StartRequest& request) override;
    bool LogonAvailable() override;
    bool Shutdown(std::uint32_t code) override;
};

}  // namespace tavrix
