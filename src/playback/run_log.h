// The run log of unattended runs: a robot started by the task scheduler has nobody watching, so each such
// start leaves one plain-text line in a file of the program folder saying when it ran and how it ended.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/system_info.h"
#include "playback/robot_runner.h"

namespace tavrix {

inline constexpr char kRunLogFileName[] = "runlog.txt";

// How an unattended start ended.
struct RunLogEntry {
    LocalTime when;
    std::string robot;  // as the command line named it
    bool found = true;  // false when no robot of that name exists
    bool busy = false;  // another run was in progress, so this one did not start
    RunReport report;
};

// "2026-12-13 09:30:00  mail  3 passes done", or "stopped after ...", "script error 12 at line 4 ...",
// "robot not found", "not run, another run was in progress"; no line break.
std::string RunLogLine(const RunLogEntry& entry);
// Appends the line and a line break to the run log of `programFolder`; false when the file cannot be written.
bool AppendRunLog(Files& files, const std::string& programFolder, const RunLogEntry& entry);

}  // namespace tavrix
