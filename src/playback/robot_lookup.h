// Finding a robot of the robot folder by a name from outside (the command line, a second instance) or by its
// position in the folder. Only files the folder's own listing names are ever opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace tavrix {

// Whether a name from outside can only mean a file inside the robot folder: not empty, no path separator, no
// drive colon, no "..".
bool IsSafeRobotName(const std::string& name);

struct RobotLookup {
    std::size_t index = 0;  // the robot folder index; the number of robot files when none matched
    std::string name;       // the robot's name as stored, empty when none matched
    std::string fileName;   // its file's name in the folder
    bool found() const { return !name.empty(); }
};

// The first robot of the folder whose name equals `name` without regard to letter case. An unsafe name finds
// nothing.
RobotLookup FindRobotByName(const std::string& folder, const std::string& name, Platform& platform);

// The name of the robot at a robot folder index; empty when the folder has no such entry (a negative index
// included) or its file cannot be read.
std::string RobotNameAtIndex(const std::string& folder, std::int64_t index, Platform& platform);

}  // namespace tavrix
