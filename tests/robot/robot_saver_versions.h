// The two versions the saver program alternates between; large enough that a write takes a while.
#pragma once

#include <string>

#include "robot/robot.h"

namespace tavrix::test {

inline CRobot SaverVersion(unsigned which) {
    CRobot robot;
    robot.Name = "Crash proof";
    robot.StartKey = which ? "<F1>" : "<F2>";
    robot.EndKey = "None";
    robot.Description = which ? "second version" : "first version";
    robot.Enable = 1;
    robot.RepeatTimes = static_cast<int>(which) + 1;
    std::string line =
        which ? "Send(\"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\")" : "MouseMove(1, 2)";
    robot.ScriptLines.assign(which ? 4000 : 9000, line);
    return robot;
}

}  // namespace tavrix::test
