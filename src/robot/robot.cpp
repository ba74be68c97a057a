#include "robot/robot.h"

#include <algorithm>
#include <cstddef>

#include "base/app_title.h"
#include "base/ascii_case.h"
#include "base/leading_integer.h"
#include "platform/path.h"
#include "robot/robot_file_text.h"

namespace tavrix {

namespace {

constexpr char kFailedToLoad[] = "Failed to load robot";

// Hands out the file's lines one by one; past the end every line reads as empty.
class LineReader {
  public:
    explicit LineReader(const std::string& bytes) : lines_(SplitRobotFileLines(bytes)) {}

    bool AtEnd() const { return next_ >= lines_.size(); }
    std::string Next() { return AtEnd() ? std::string() : std::move(lines_[next_++]); }

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

int NumericValueAfter(const std::string& line, std::size_t keyLength) {
    return ReadLeadingInt(ValueAfterKey(line, keyLength));
}

// Reads "WinRect=left,top,right,bottom" on the whole line: a comma inside the key counts as the first one.
bool ParseWinRect(const std::string& line, Rect& rect) {
    constexpr std::size_t kKeyLength = 8;  // "WinRect="
    return ReadRectFields(std::string_view(line).substr(std::min({kKeyLength, line.find(','), line.size()})),
                          rect);
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

}  // namespace

std::string RobotFilePath(const std::string& folder, const std::string& name) {
    return JoinPath(folder, name + ".txt");
}

bool CRobot::Load(const std::string& path, Platform& platform) {
    return Read(path, platform.files.ReadAll(path), platform.dialogs);
}

bool CRobot::Read(const std::string& path, const std::optional<std::string>& bytes, Dialogs& dialogs) {
    ScriptLines.clear();
    WinInfos.clear();
    if (!bytes) return false;
    LineReader reader(*bytes);

    reader.Next();  // "[General]"
    Name = ValueAfterKey(reader.Next(), 5);
    std::string baseName = BaseNameOf(path);
    if (Name != baseName) Name = baseName;
    StartKey = ValueAfterKey(reader.Next(), 9);
    EndKey = ValueAfterKey(reader.Next(), 7);
    Description = ValueAfterKey(reader.Next(), 12);
    Enable = NumericValueAfter(reader.Next(), 7);
    RepeatOption = NumericValueAfter(reader.Next(), 13);
    RepeatTimes = NumericValueAfter(reader.Next(), 12);
    std::string speed = ValueAfterKey(reader.Next(), 14);
    Speed = speed == "2" ? kSpeedThird : speed == "0" ? kSpeedFaster : kSpeedOriginal;

    // Older files lack the two window settings; the "[Script]" line then comes early.
    std::string line = reader.Next();
    if (EqualsIgnoringAsciiCase(line, kScriptSection)) {
        UseSimilarWin = 0;
        UseRecWin = 0;
    } else {
        UseSimilarWin = NumericValueAfter(line, 14);
        line = reader.Next();
        if (EqualsIgnoringAsciiCase(line, kScriptSection)) {
            UseRecWin = 0;
        } else {
            UseRecWin = NumericValueAfter(line, 10);
            reader.Next();  // taken as "[Script]" unseen
        }
    }

    while (!reader.AtEnd()) {
        line = reader.Next();
        if (EqualsIgnoringAsciiCase(line, kRecWinInfoSection)) break;
        ScriptLines.push_back(line);
    }

    RecWinInfo working;
    for (int counter = 1; !reader.AtEnd(); ++counter) {
        line = reader.Next();
        switch (counter % 4) {
            case 1:
                working.WinIndex = NumericValueAfter(line, 9);
                break;
            case 2:
                working.WinTitle = ValueAfterKey(line, 9);
                break;
            case 3:
                working.WinPath = ValueAfterKey(line, 8);
                break;
            default:
                if (!ParseWinRect(line, working.WinRect)) {
                    dialogs.ShowMessageBox(WindowId{}, kFailedToLoad, kAppTitle, mb::kOk);
                    return false;
                }
                WinInfos.push_back(working);
                break;
        }
    }
    return true;
}

std::string CRobot::Serialize() const {
    std::string out;
    AppendLine(out, "[General]");
    AppendLine(out, "Name=" + Name);
    AppendLine(out, "StartKey=" + StartKey);
    AppendLine(out, "EndKey=" + EndKey);
    AppendLine(out, "Description=" + Description);
    AppendLine(out, Enable != 0 ? "Enable=1" : "Enable=0");
    AppendLine(out, "RepeatOption=" + std::to_string(RepeatOption));
    AppendLine(out, "RepeatTimes=" + std::to_string(RepeatTimes));
    AppendLine(out, Speed == kSpeedOriginal ? "OriginalSpeed=1"
                    : Speed == kSpeedFaster ? "OriginalSpeed=0"
                                            : "OriginalSpeed=" + std::to_string(Speed));
    AppendLine(out, UseSimilarWin != 0 ? "UseSimilarWin=1" : "UseSimilarWin=0");
    AppendLine(out, UseRecWin != 0 ? "UseRecWin=1" : "UseRecWin=0");
    AppendLine(out, kScriptSection);
    for (const std::string& line : ScriptLines) AppendLine(out, line);
    if (!WinInfos.empty()) {
        AppendLine(out, kRecWinInfoSection);
        for (const RecWinInfo& info : WinInfos) {
            AppendLine(out, "WinIndex=" + std::to_string(info.WinIndex));
            AppendLine(out, "WinTitle=" + info.WinTitle);
            AppendLine(out, "WinPath=" + info.WinPath);
            AppendLine(out, "WinRect=" + std::to_string(info.WinRect.left) + "," +
                                std::to_string(info.WinRect.top) + "," + std::to_string(info.WinRect.right) +
                                "," + std::to_string(info.WinRect.bottom));
        }
    }
    return out;
}

bool CRobot::Save(const std::string& folder, Files& files) const {
    return files.WriteAllAtomic(RobotFilePath(folder, Name), Serialize());
}

}  // namespace tavrix
