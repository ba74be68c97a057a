// The platform a fuzz target runs one input on: the real file system of the fuzzing machine, a fresh
// simulated desktop per input, and a system whose environment, clock and memory figures are the input's own,
// so that an input behaves the same however many ran before it. Making a host is cheap; the only folder it
// needs is made once per process, in memory where the machine has a memory file system.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/posix/posix_drives.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_processes.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_shell_files.h"
#include "platform/posix/posix_system_info.h"
#include "platform/sim/sim_desktop.h"

namespace tavrix::fuzz {

// This process's scratch folder, removed when the process ends normally (a crash leaves it for the finding).
class ScratchFolder {
  public:
    ScratchFolder() {
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        native_ = base / ("tavrix-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(native_);
        path_ = native_.string();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(native_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Join(const std::string& name) const { return path_ + "\\" + name; }

  private:
    std::filesystem::path native_;
    std::string path_;
};

inline const ScratchFolder& Scratch() {
    static const ScratchFolder folder;
    return folder;
}

// Environment changes stay with the input that made them instead of reaching the fuzzing process's own
// environment, and the time of day and memory figures are fixed.
class InputSystemInfo : public PosixSystemInfo {
  public:
    std::optional<std::string> Environment(const std::string& name) override {
        auto changed = changes_.find(name);
        if (changed != changes_.end()) return changed->second;
        return PosixSystemInfo::Environment(name);
    }
    bool SetEnvironment(const std::string& name, const std::optional<std::string>& value) override {
        if (name.empty() || name.find('=') != std::string::npos) return false;
        changes_[name] = value;
        return true;
    }
    LocalTime Now() override {
        return {.year = 2024,
                .month = 3,
                .day = 14,
                .hour = 15,
                .minute = 9,
                .second = 26,
                .weekday = 4,
                .yearDay = 73};
    }
    MemoryStatus Memory() override {
        constexpr std::uint64_t kGiB = 1024ull * 1024 * 1024;
        return {.loadPercent = 25,
                .totalPhysical = 8 * kGiB,
                .availablePhysical = 6 * kGiB,
                .totalPageFile = 12 * kGiB,
                .availablePageFile = 10 * kGiB,
                .totalVirtual = 128 * kGiB,
                .availableVirtual = 127 * kGiB};
    }

  private:
    std::map<std::string, std::optional<std::string>> changes_;
};

struct FuzzHost {
    PosixFiles files;
    InputSystemInfo system;
    SimDesktop desktop;
    PosixShellFiles shellFiles;
    // The script targets never write the registry (its family is not on their list); the file is named for
    // the platform's sake.
    PosixRegistry registry{Scratch().Join("registry")};
    PosixProcesses processes;
    PosixDrives drives;
    Platform platform{
        files,       system,          desktop.dialogs, desktop.clock,  desktop.messages, desktop.input,
        shellFiles,  registry,        processes,       drives,         desktop.sound,    desktop.clipboard,
        desktop.net, desktop.windows, desktop.screen,  desktop.hotkeys};
};

}  // namespace tavrix::fuzz
