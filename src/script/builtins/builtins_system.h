// The system built-ins: files and folders, INI files, the registry, processes and drives.
#pragma once

#include <string>

#include "script/builtin_table.h"

namespace tavrix {

class CMarquel_Script;

// File handles, reading and writing, searches, and the facts of one file (existence, size, times,
// attributes, version, names).
BuiltinFamily FileBuiltins();
// Copying, moving and deleting files and folders, the recycle bin, shortcuts, the current folder and INI
// files.
BuiltinFamily FileOperationBuiltins();
BuiltinFamily RegistryBuiltins();
// Process search, waits and priorities, RUN, RUNWAIT, RUNASSET and SHUTDOWN.
BuiltinFamily ProcessBuiltins();
BuiltinFamily DriveBuiltins();

// The engine messages these families raise by number.
namespace sysmsg {
inline constexpr int kCannotRun = 35;
inline constexpr int kProcessList = 36;
inline constexpr int kRegistry = 37;
inline constexpr int kTooManyFiles = 41;
inline constexpr int kBadFileHandle = 42;
inline constexpr int kRunAsMissing = 54;
}  // namespace sysmsg

// A path made absolute against the process's current folder, without a trailing separator.
std::string FullPathOf(CMarquel_Script& engine, const std::string& path);

}  // namespace tavrix
