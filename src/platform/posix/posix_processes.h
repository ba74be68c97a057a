#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/processes.h"

namespace tavrix {

// Processes from /proc, programs started with posix_spawn. Linux has no logon service for other
// credentials, and a script never shuts a Linux machine down: both answer failure.
class PosixProcesses : public Processes {
  public:
    PosixProcesses() = default;
    ~PosixProcesses() override;
    PosixProcesses(const PosixProcesses&) = delete;
    PosixProcesses& operator=(const PosixProcesses&) = delete;

    std::optional<std::vector<ProcessEntry>> List() override;
    bool Terminate(std::uint32_t pid, std::uint32_t exitCode) override;
    bool SetPriority(std::uint32_t pid, std::uint32_t priorityClass) override;
    StartResult Start(const StartRequest& request) override;
    bool LogonAvailable() override { return false; }
    bool Shutdown(std::uint32_t) override { return false; }

  private:
    // Children nobody waits for, collected as they end so that none lingers as a zombie.
    void ReapDetached();
    std::vector<pid_t> detached_;
};

}  // namespace tavrix
