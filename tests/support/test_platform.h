// What unit tests run on: the real file system of the build's own system, and the simulated desktop.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/sim/sim_desktop.h"

#ifdef _WIN32
#include "platform/win32/win32_drives.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell_files.h"
#include "platform/win32/win32_system_info.h"
#else
#include "platform/posix/posix_drives.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_processes.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_shell_files.h"
#include "platform/posix/posix_system_info.h"
#endif

namespace tavrix::test {

#ifdef _WIN32
using RealFiles = Win32Files;
using RealSystemInfo = Win32SystemInfo;
using RealShellFiles = Win32ShellFiles;
using RealProcesses = Win32Processes;
using RealDrives = Win32Drives;
#else
using RealFiles = PosixFiles;
using RealSystemInfo = PosixSystemInfo;
using RealShellFiles = PosixShellFiles;
using RealProcesses = PosixProcesses;
using RealDrives = PosixDrives;
#endif

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the scope.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, with backslashes as every other path of the program.
    const std::string& path() const { return path_; }
    std::string Join(const std::string& name) const;

  private:
    std::string path_;
};

// Small direct file helpers for fixtures, independent of the families under test.
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);
void MakeFolder(const std::string& path);

// The registry tests write to: the real one under Wine (tests use scratch keys), a store in a temporary file
// on Linux, so that no test touches the user's own.
class ScratchRegistry {
  public:
    Registry& registry() { return registry_; }

  private:
#ifdef _WIN32
    Win32Registry registry_;
#else
    TempFolder folder_;
    PosixRegistry registry_{folder_.Join("registry")};
#endif
};

struct TestPlatform {
    RealFiles files;
    RealSystemInfo system;
    SimDesktop desktop;
    RealShellFiles shellFiles;
    ScratchRegistry scratchRegistry;
    RealProcesses processes;
    RealDrives drives;
    Platform platform{files,
                      system,
                      desktop.dialogs,
                      desktop.clock,
                      desktop.messages,
                      desktop.input,
                      shellFiles,
                      scratchRegistry.registry(),
                      processes,
                      drives,
                      desktop.sound,
                      desktop.clipboard,
                      desktop.net,
                      desktop.windows,
                      desktop.screen,
                      desktop.hotkeys};
};

}  // namespace tavrix::test
