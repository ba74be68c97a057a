// Processes as scripts see them: the running list, ending one, its priority, and starting programs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {

struct ProcessEntry {
    std::uint32_t pid = 0;
    std::string exeName;  // the executable's file name with extension, no folder
};

// Priority classes, with the values Windows gives them.
namespace priority {
inline constexpr std::uint32_t kIdle = 0x40;
inline constexpr std::uint32_t kBelowNormal = 0x4000;
inline constexpr std::uint32_t kNormal = 0x20;
inline constexpr std::uint32_t kAboveNormal = 0x8000;
inline constexpr std::uint32_t kHigh = 0x80;
inline constexpr std::uint32_t kRealtime = 0x100;
}  // namespace priority

inline constexpr std::uint32_t kProcessStillActive = 259;

// A started program whose exit code is still wanted; releasing it lets the program run on.
class ChildProcess {
  public:
    virtual ~ChildProcess() = default;
    // The exit code, or kProcessStillActive while it runs.
    virtual std::uint32_t ExitCode() = 0;
};

// Another user's credentials for starting a program (all wide-text limits applied by the caller).
struct LogonCredentials {
    std::string user;
    std::string domain;
    std::string password;
    int logonFlags = 1;
};

struct StartRequest {
    std::string commandLine;  // the program and its arguments, quoted as on a Windows command line
    std::string workDir;
    int showFlag = 1;  // SW_SHOWNORMAL and friends
    std::optional<LogonCredentials> logon;
    bool keepChild = false;  // hand back the child to wait for it
};

enum class StartStatus { Started, Failed, LogonUnavailable };

struct StartResult {
    StartStatus status = StartStatus::Failed;
    std::uint32_t pid = 0;
    std::string errorText;  // the system's words for a failure
    std::unique_ptr<ChildProcess> child;
};

class Processes {
  public:
    virtual ~Processes() = default;
    // nullopt when the list cannot be had at all.
    virtual std::optional<std::vector<ProcessEntry>> List() = 0;
    virtual bool Terminate(std::uint32_t pid, std::uint32_t exitCode) = 0;
    // One of the priority classes above; false when the process cannot be opened or the class not set.
    virtual bool SetPriority(std::uint32_t pid, std::uint32_t priorityClass) = 0;
    virtual StartResult Start(const StartRequest& request) = 0;
    // Whether programs can be started under other credentials at all.
    virtual bool LogonAvailable() = 0;
    // Ends the session as ExitWindowsEx does (0 log off, 1 shut down, 2 reboot, 4 force, 8 power off).
    virtual bool Shutdown(std::uint32_t code) = 0;
};

}  // namespace tavrix
