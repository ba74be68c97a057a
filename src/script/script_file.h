// The script the engine is about to run or is running: the kept lines of a robot file's [Script] part, the
// recorded windows of its [RecWinInfo] part, which line belongs to which window, and the script file paths
// error messages name. One instance serves the engine and the robot runner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "robot/rec_win_info.h"

namespace tavrix {

inline constexpr int kMaxScriptFiles = 64;

// Whether the bytes of a file hold a robot script: a "[Script]" line, written exactly so, after the three
// header lines, as the run reads it.
bool HoldsRobotScript(const std::string& bytes);

class CMarquel_ScriptFile {
  public:
    explicit CMarquel_ScriptFile(Platform& platform) : platform_(platform) {}

    // Reads the script part of a robot file; false when it cannot be read or has no [Script] line, or after
    // the "Failed to load record Window info" box for a malformed [RecWinInfo] part. Lines stored before a
    // failure stay stored.
    bool LoadRobotScript(const std::string& path, int fileIndex);
    // The same from the file's bytes, read by the caller (none when the file could not be read).
    bool ReadRobotScript(const std::optional<std::string>& bytes, int fileIndex);
    // The index of `path` made absolute, registered once (case-insensitively); -1 when the table is full.
    int RegisterScriptFile(const std::string& path);
    // Appends a line; an empty or comment line stored last is replaced instead.
    void AddLine(int sourceLine, const std::string& text, int fileIndex);
    // Called after a load, as a run does; nothing to build, since lines are numbered as they are added.
    void BuildLineIndex() {}
    void ClearScript();

    // Changes whenever a line is added or the script cleared, so that what is kept of lines can be dropped.
    std::uint64_t Revision() const { return revision_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // Line n (1 = first stored line); none out of range, which is how the engine sees the end of the script.
    const std::string* LineText(int n) const {
        if (n < 1 || n > LineCount()) return nullptr;
        return &lines_[static_cast<std::size_t>(n - 1)].text;
    }
    int LineSourceNumber(int n) const;
    int LineFileIndex(int n) const;
    const std::string* FilePath(int index) const;
    std::optional<int> LineWindow(int n) const;
    int WindowCount() const { return static_cast<int>(windows_.size()); }
    RecWinInfo& Window(int k) { return windows_[static_cast<std::size_t>(k)]; }

    // The running robot's speed setting; 0 original speed, anything else faster.
    int speed = 0;

  private:
    struct StoredLine {
        std::string text;
        int sourceLine = 0;
        int fileIndex = -1;
    };
    struct FileEntry {
        std::string path;
        int uses = 0;
    };

    bool ReadWindowRecords(const std::vector<std::string>& lines, std::size_t first);

    Platform& platform_;
    std::vector<StoredLine> lines_;
    std::unordered_map<int, int> lineWindows_;
    std::vector<RecWinInfo> windows_;
    std::vector<FileEntry> files_;
    std::uint64_t revision_ = 0;
};

}  // namespace tavrix
