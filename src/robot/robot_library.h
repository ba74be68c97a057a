// The robot folder: where it is, what it holds, and bulk export and import of its robots.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "robot/robot.h"

namespace tavrix {

inline constexpr char kRobotFolderBrowseTitle[] = "Select a folder to store your Tavrix robots";

// The folder of the running program's executable.
std::string ProgramFolder(SystemInfo& system);
// The program folder's "script" subfolder.
std::string RobotFolder(SystemInfo& system);

// The robot files of `folder` (plain files matching "*.txt") in the file system's enumeration order: the
// order a robot folder index counts in.
std::vector<std::string> RobotFileNames(const std::string& folder, Files& files);

// Every robot file of `folder` loaded, in the file system's enumeration order. A file whose window section is
// malformed is listed with what could be read.
std::vector<CRobot> ListRobots(const std::string& folder, Platform& platform);

// Creates `path` and any missing parents. Failures are not reported: the next save then fails instead.
void EnsureFolder(const std::string& path, Files& files);

// Copies every robot of `robotFolder` as Name.robo into a folder the user chooses, asking before overwriting.
void ExportRobots(WindowId owner, const std::string& robotFolder, Platform& platform);

// Copies every .robo file of a folder the user chooses into `robotFolder`, asking before overwriting. True
// when something was imported, so that the caller reloads its robot list.
bool ImportRobots(WindowId owner, const std::string& robotFolder, Platform& platform);

}  // namespace tavrix
