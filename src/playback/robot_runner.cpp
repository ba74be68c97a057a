#include "playback/robot_runner.h"

#include "platform/high_resolution_timer.h"
#include "record/recorded_window_check.h"

namespace tavrix {

bool CRobotRunner::LoadAndPrepare(const std::string& path, CRobot& robot) {
    // One read of the file serves both readers: the record's settings, then the lines to run.
    const std::optional<std::string> bytes = platform_.files.ReadAll(path);
    robot.Read(path, bytes, platform_.dialogs);
    script_.speed = robot.Speed;
    // A file that cannot be read leaves no lines, and the run then ends at once.
    script_.ReadRobotScript(bytes, 0);
    script_.BuildLineIndex();
    if (engine_.PrepareScript(path)) {
        script_.ClearScript();
        return false;
    }
    return true;
}

bool CRobotRunner::PrepareRobotFile(const std::string& path) {
    if (running_) return false;
    CRobot robot;
    if (!LoadAndPrepare(path, robot)) return false;
    script_.ClearScript();
    return true;
}

void CRobotRunner::NoteErrors() {
    lastRun_.errorMessage = engine_.firstErrorMessage;
    lastRun_.errorLine = engine_.firstErrorLine;
}

bool CRobotRunner::RunRobotFile(const std::string& path) {
    if (running_) return false;
    windowStopFlag_ = false;
    lastRun_ = {};
    engine_.firstErrorMessage = 0;
    engine_.firstErrorLine = 0;
    CRobot robot;
    if (!LoadAndPrepare(path, robot)) {
        NoteErrors();
        return false;
    }
    lastRun_.prepared = true;
    engine_.useRecWin = robot.UseRecWin;
    engine_.useSimilarWin = robot.UseSimilarWin;
    engine_.recordedWindowCheck = [this](int line) {
        return RecordedWindowCheck(platform_, script_, line,
                                   {engine_.useSimilarWin != 0, engine_.options.winWaitDelay});
    };
    const std::string folder = platform_.system.CurrentFolder();
    running_ = true;
    const HighResolutionTimer resolution(platform_.clock);
    if (robot.RepeatOption == 1) {
        do {
            engine_.RunLines(1, true);
            ++lastRun_.passes;
        } while (!engine_.stopFlag && !engine_.quitFlag);
    } else {
        for (int i = 0; i < robot.RepeatTimes && !windowStopFlag_; ++i) {
            engine_.RunLines(1, true);
            ++lastRun_.passes;
        }
    }
    lastRun_.stopped = windowStopFlag_ || engine_.quitFlag;
    NoteErrors();
    // However the run ended, the user's keyboard and mouse are not left with its keys and buttons down.
    engine_.ReleaseHeldInput();
    script_.ClearScript();
    platform_.system.SetCurrentFolder(folder);
    running_ = false;
    return true;
}

bool CRobotRunner::RunRobotByName(const std::string& name) {
    if (name.empty()) return false;
    currentRobotPath_ = RobotFilePath(robotFolder_, name);
    return RunRobotFile(currentRobotPath_);
}

}  // namespace tavrix
