#include "playback/robot_lookup.h"

#include "platform/path.h"
#include "robot/robot.h"
#include "robot/robot_library.h"
#include "script/code_page.h"

namespace tavrix {

bool IsSafeRobotName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        if (IsPathSeparator(c) || c == ':') return false;
    }
    return true;
}

RobotLookup FindRobotByName(const std::string& folder, const std::string& name, Platform& platform) {
    const std::vector<std::string> files = RobotFileNames(folder, platform.files);
    RobotLookup lookup;
    lookup.index = files.size();
    if (!IsSafeRobotName(name)) return lookup;
    const std::string wanted = UpperCase1252(name);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A robot's name is its file's name, so only a file of that name needs loading.
        if (UpperCase1252(BaseNameOf(files[i])) != wanted) continue;
        CRobot robot;
        robot.Load(JoinPath(folder, files[i]), platform);
        if (robot.Name.empty() || UpperCase1252(robot.Name) != wanted) continue;
        lookup.index = i;
        lookup.name = robot.Name;
        lookup.fileName = files[i];
        return lookup;
    }
    return lookup;
}

std::string RobotNameAtIndex(const std::string& folder, std::int64_t index, Platform& platform) {
    const std::vector<std::string> files = RobotFileNames(folder, platform.files);
    if (index < 0 || static_cast<std::uint64_t>(index) >= files.size()) return {};
    CRobot robot;
    robot.Load(JoinPath(folder, files[static_cast<std::size_t>(index)]), platform);
    return robot.Name;
}

}  // namespace tavrix
