// Runs robots: reads a robot's settings, has the engine load and prepare its script, and runs the passes its
// repeat setting asks for, until they are used up or a stop is requested.
#pragma once

#include <string>

#include "platform/platform.h"
#include "robot/robot.h"
#include "script/engine.h"
#include "script/script_file.h"

namespace tavrix {

// How the last run went, for the run log of unattended runs.
struct RunReport {
    int passes = 0;         // passes that ran to their end or were ended by an error
    bool stopped = false;   // the end hotkey or a quit request ended it
    int errorMessage = 0;   // the first script error's message number, 0 when there was none
    int errorLine = 0;      // and its line number in the robot's script
    bool prepared = false;  // false when the script failed its checks and no pass ran
};

class CRobotRunner {
  public:
    CRobotRunner(Platform& platform, CMarquel_Script& engine, CMarquel_ScriptFile& script,
                 std::string robotFolder)
        : platform_(platform), engine_(engine), script_(script), robotFolder_(std::move(robotFolder)) {}

    // True when the passes were run (whatever ended them); false when the script could not be prepared, or
    // when a run is already in progress (a run never starts inside another).
    bool RunRobotFile(const std::string& path);
    // The robot of that name in the robot folder; false without doing anything for an empty name.
    bool RunRobotByName(const std::string& name);
    // Only loads and prepares the robot's script (the checks a run makes before its first line).
    bool PrepareRobotFile(const std::string& path);

    // The end hotkey: stops the pass in progress before its next line and every further pass.
    void RequestStop() {
        windowStopFlag_ = true;
        engine_.stopFlag = true;
    }
    bool running() const { return running_; }
    const RunReport& lastRun() const { return lastRun_; }
    // A quit request reached the engine's message pump during a run; the pump took it off the queue.
    bool quitRequested() const { return engine_.quitFlag; }
    const std::string& currentRobotPath() const { return currentRobotPath_; }
    void setCurrentRobotPath(std::string path) { currentRobotPath_ = std::move(path); }

  private:
    bool LoadAndPrepare(const std::string& path, CRobot& robot);
    void NoteErrors();

    Platform& platform_;
    CMarquel_Script& engine_;
    CMarquel_ScriptFile& script_;
    std::string robotFolder_;
    bool windowStopFlag_ = false;
    bool running_ = false;
    RunReport lastRun_;
    std::string currentRobotPath_;
};

}  // namespace tavrix
