#include "robot/robot.h"

#include <climits>
#include <cstddef>

#include "app/app_title.h"
#include "platform/path.h"

namespace tavrix {

namespace {

constexpr char kFailedToLoad[] = "Failed to load robot";

// Hands out the file's lines one by one; past the end every line reads as empty.
class LineReader {
  public:
    explicit LineReader(const std::string& bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ >= bytes_.size(); }

    std::string Next() {
        if (AtEnd()) return std::string();
        std::size_t end = bytes_.find('\n', pos_);
        if (end == std::string::npos) end = bytes_.size();
        std::string line = bytes_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }

  private:
    const std::string& bytes_;
    std::size_t pos_ = 0;
};

// The line without as many leading characters as its key has; the key itself is never compared.
std::string ValueAfter(const std::string& line, std::size_t keyLength) {
    return line.size() <= keyLength ? std::string() : line.substr(keyLength);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The decimal integer at the start of the text after white space and a sign; 0 without digits. Values beyond
// the 32-bit range saturate.
int LeadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i++] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

bool EqualsIgnoringAsciiCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return i == a.size() && b[i] == '\0';
}

// Reads "WinRect=left,top,right,bottom"; false when a comma is missing where one is needed.
bool ParseWinRect(const std::string& line, Rect& rect) {
    std::size_t comma = line.find(',');
    if (line.empty() || comma == std::string::npos) return false;
    constexpr std::size_t kKeyLength = 8;  // "WinRect="
    rect.left = LeadingInt(comma > kKeyLength ? line.substr(kKeyLength, comma - kKeyLength) : std::string());
    std::string rest = line.substr(comma + 1);
    for (int* field : {&rect.top, &rect.right}) {
        comma = rest.find(',');
        if (rest.empty() || comma == std::string::npos) return false;
        *field = LeadingInt(rest.substr(0, comma));
        rest = rest.substr(comma + 1);
    }
    rect.bottom = LeadingInt(rest);
    return true;
}

void AppendLine(std::string& out, const std::string& line) {
    out += line;
    out += "\r\n";
}

}  // namespace

std::string RobotFilePath(const std::string& folder, const std::string& name) {
    return JoinPath(folder, name + ".txt");
}

bool CRobot::Load(const std::string& path, Platform& platform) {
    ScriptLines.clear();
    WinInfos.clear();
    std::optional<std::string> bytes = platform.files.ReadAll(path);
    if (!bytes) return false;
    LineReader reader(*bytes);

    reader.Next();  // "[General]"
    Name = ValueAfter(reader.Next(), 5);
    std::string baseName = BaseNameOf(path);
    if (Name != baseName) Name = baseName;
    StartKey = ValueAfter(reader.Next(), 9);
    EndKey = ValueAfter(reader.Next(), 7);
    Description = ValueAfter(reader.Next(), 12);
    Enable = LeadingInt(ValueAfter(reader.Next(), 7));
    RepeatOption = LeadingInt(ValueAfter(reader.Next(), 13));
    RepeatTimes = LeadingInt(ValueAfter(reader.Next(), 12));
    std::string speed = ValueAfter(reader.Next(), 14);
    Speed = speed == "2" ? kSpeedThird : speed == "0" ? kSpeedFaster : kSpeedOriginal;

    // Older files lack the two window settings; the "[Script]" line then comes early.
    std::string line = reader.Next();
    if (EqualsIgnoringAsciiCase(line, "[Script]")) {
        UseSimilarWin = 0;
        UseRecWin = 0;
    } else {
        UseSimilarWin = LeadingInt(ValueAfter(line, 14));
        line = reader.Next();
        if (EqualsIgnoringAsciiCase(line, "[Script]")) {
            UseRecWin = 0;
        } else {
            UseRecWin = LeadingInt(ValueAfter(line, 10));
            reader.Next();  // taken as "[Script]" unseen
        }
    }

    while (!reader.AtEnd()) {
        line = reader.Next();
        if (EqualsIgnoringAsciiCase(line, "[RecWinInfo]")) break;
        ScriptLines.push_back(line);
    }

    RecWinInfo working;
    for (int counter = 1; !reader.AtEnd(); ++counter) {
        line = reader.Next();
        switch (counter % 4) {
            case 1:
                working.WinIndex = LeadingInt(ValueAfter(line, 9));
                break;
            case 2:
                working.WinTitle = ValueAfter(line, 9);
                break;
            case 3:
                working.WinPath = ValueAfter(line, 8);
                break;
            default:
                if (!ParseWinRect(line, working.WinRect)) {
                    platform.dialogs.ShowMessageBox(WindowId{}, kFailedToLoad, kAppTitle, mb::kOk);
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
    AppendLine(out, "[Script]");
    for (const std::string& line : ScriptLines) AppendLine(out, line);
    if (!WinInfos.empty()) {
        AppendLine(out, "[RecWinInfo]");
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
