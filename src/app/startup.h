// What the program's start decides before any window exists: whether the command line asks for a robot run,
// and which robot of the folder a second instance hands over to the running one.
#pragma once

#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace tavrix {

inline constexpr char kMutexName[] = "Tavrix Mutex";
inline constexpr unsigned kRunRobotMessage = 1026;  // WM_USER + 2, lParam the robot folder index
inline constexpr int kWindowCreationAttempts = 6;
inline constexpr int kTrayIconAttempts = 6;

struct CommandLineRequest {
    bool autoRun = false;
    std::string robotName;  // lower case, everything after "-a ", blanks included
    bool operator==(const CommandLineRequest&) const = default;
};

// "-a " at the very start of the lower-cased command line (the part after the program name) asks for a run
// of the robot named by the rest of it.
CommandLineRequest ParseCommandLine(const std::string& commandLine);

// The robot folder index a second instance sends for the robot its command line names: the number of robot
// files when none has that name (letter case ignored) or the name could reach outside the folder.
std::size_t HandOffIndex(const std::string& robotFolder, const std::string& robotName, Platform& platform);

}  // namespace tavrix
