// What unit tests run on: the real file system of the build's own system, and the simulated desktop.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/sim/sim_desktop.h"

#ifdef _WIN32
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_system_info.h"
#else
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_system_info.h"
#endif

namespace tavrix::test {

#ifdef _WIN32
using RealFiles = Win32Files;
using RealSystemInfo = Win32SystemInfo;
#else
using RealFiles = PosixFiles;
using RealSystemInfo = PosixSystemInfo;
#endif

struct TestPlatform {
    RealFiles files;
    RealSystemInfo system;
    SimDesktop desktop;
    Platform platform{files,         system,        desktop.dialogs,   desktop.clock,
                      desktop.messages, desktop.input, desktop.sound,     desktop.clipboard,
                      desktop.net,      desktop.windows};
};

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

}  // namespace tavrix::test
