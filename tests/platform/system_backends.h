// The real backends of the system families for this build, for the contract tests.
#pragma once

#include "support/test_platform.h"

#ifdef _WIN32
#include "platform/win32/win32_drives.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_shell_files.h"
#else
#include "platform/posix/posix_drives.h"
#include "platform/posix/posix_processes.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_shell_files.h"
#endif

namespace tavrix::test {

#ifdef _WIN32
using RealShellFiles = Win32ShellFiles;
using RealProcesses = Win32Processes;
using RealDrives = Win32Drives;
inline constexpr bool kWindowsBackend = true;
#else
using RealShellFiles = PosixShellFiles;
using RealProcesses = PosixProcesses;
using RealDrives = PosixDrives;
inline constexpr bool kWindowsBackend = false;
#endif

}  // namespace tavrix::test
