// One robot: its settings, its script lines and the windows seen while it was recorded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/types.h"
#include "robot/rec_win_info.h"

namespace tavrix {

// Speed settings as stored in the record (the file stores 0 and 1 the other way round).
inline constexpr int kSpeedOriginal = 0;
inline constexpr int kSpeedFaster = 1;
inline constexpr int kSpeedThird = 2;

class CRobot {
  public:
    std::string Name;
    std::string StartKey;
    std::string EndKey;
    std::string Description;
    int Enable = 0;
    int RepeatOption = 0;  // 0: RepeatTimes runs; 1: until the end hotkey
    int RepeatTimes = 0;
    std::vector<std::string> ScriptLines;
    int Speed = kSpeedOriginal;
    int UseRecWin = 0;
    int UseSimilarWin = 0;
    std::vector<RecWinInfo> WinInfos;

    // Reads the robot file at `path`; the name always comes from the file name. False when the file cannot be
    // opened, or after the message "Failed to load robot" when a window rectangle line is malformed (what was
    // read before it stays in the record).
    bool Load(const std::string& path, Platform& platform);
    // The same from the file's bytes, read by the caller (none when the file could not be read).
    bool Read(const std::string& path, const std::optional<std::string>& bytes, Dialogs& dialogs);

    // Writes folder\Name.txt so that an existing file is replaced only by a complete new one. False when the
    // file could not be written; the old file, if any, is then untouched.
    bool Save(const std::string& folder, Files& files) const;

    // The file's bytes as Save writes them.
    std::string Serialize() const;

    bool operator==(const CRobot&) const = default;
};

// The file path of a robot of this name in `folder`.
std::string RobotFilePath(const std::string& folder, const std::string& name);

}  // namespace tavrix
