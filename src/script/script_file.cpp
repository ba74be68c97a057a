#include "script/script_file.h"

#include <algorithm>

#include "base/app_title.h"
#include "base/ascii_case.h"
#include "base/leading_integer.h"
#include "platform/dialogs.h"
#include "robot/robot_file_text.h"

namespace tavrix {

namespace {

bool IsCommentLine(const std::string& line) {
    return StartsWithIgnoringAsciiCase(line, kCommentMark);
}

// The index of the "[Script]" line; the number of lines when there is none. The first three lines are the
// robot's header, name and start key.
std::size_t ScriptSectionLine(const std::vector<std::string>& lines) {
    std::size_t i = 3;
    while (i < lines.size() && lines[i] != kScriptSection) ++i;
    return std::min(i, lines.size());
}

}  // namespace

bool CMarquel_ScriptFile::LoadRobotScript(const std::string& path, int fileIndex) {
    return ReadRobotScript(platform_.files.ReadAll(path), fileIndex);
}

bool HoldsRobotScript(const std::string& bytes) {
    const std::vector<std::string> lines = SplitRobotFileLines(bytes);
    return ScriptSectionLine(lines) < lines.size();
}

bool CMarquel_ScriptFile::ReadRobotScript(const std::optional<std::string>& bytes, int fileIndex) {
    windows_.clear();
    if (!bytes) return false;
    std::vector<std::string> lines = SplitRobotFileLines(*bytes);
    std::size_t i = ScriptSectionLine(lines);
    if (i >= lines.size()) return false;
    ++i;
    int sourceLine = 0;
    for (; i < lines.size() && lines[i] != kRecWinInfoSection; ++i) {
        ++sourceLine;
        std::string text = lines[i];
        if (IsCommentLine(text)) continue;
        if (text.ends_with(kFasterSpeedMark)) {
            if (speed != 0) continue;
            text.resize(text.size() - kFasterSpeedMark.size());
        }
        std::optional<int> window;
        std::size_t mark = text.rfind(kScriptWindowSuffix);
        if (mark != std::string::npos &&
            text.find(']', mark + kScriptWindowSuffix.size()) != std::string::npos) {
            window = ReadLeadingInt(std::string_view(text).substr(mark + kScriptWindowSuffix.size()));
            text.resize(mark);
        }
        AddLine(sourceLine, text, fileIndex);
        if (window) lineWindows_[LineCount()] = *window;
    }
    if (i < lines.size()) return ReadWindowRecords(lines, i + 1);
    return true;
}

bool CMarquel_ScriptFile::ReadWindowRecords(const std::vector<std::string>& lines, std::size_t first) {
    bool malformed = first >= lines.size();
    for (std::size_t at = first; !malformed && at + 3 < lines.size(); at += 4) {
        RecWinInfo record;
        record.WinIndex = ReadLeadingInt(ValueAfterKey(lines[at], 9));
        record.WinTitle = ValueAfterKey(lines[at + 1], 9);
        record.WinPath = ValueAfterKey(lines[at + 2], 8);
        if (!ReadRectFields(ValueAfterKey(lines[at + 3], 8), record.WinRect)) {
            malformed = true;
            break;
        }
        windows_.push_back(std::move(record));
    }
    if (malformed) {
        platform_.dialogs.ShowMessageBox(WindowId{}, "Failed to load record Window info", kAppTitle, mb::kOk);
        return false;
    }
    return true;
}

int CMarquel_ScriptFile::RegisterScriptFile(const std::string& path) {
    std::string full = platform_.system.FullPath(path);
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (EqualsIgnoringAsciiCase(files_[i].path, full)) {
            ++files_[i].uses;
            return static_cast<int>(i);
        }
    }
    if (files_.size() >= kMaxScriptFiles) return -1;
    files_.push_back({full, 1});
    return static_cast<int>(files_.size() - 1);
}

void CMarquel_ScriptFile::AddLine(int sourceLine, const std::string& text, int fileIndex) {
    ++revision_;
    if (!lines_.empty() && (lines_.back().text.empty() || lines_.back().text[0] == ';')) {
        lines_.back() = {text, sourceLine, fileIndex};
        return;
    }
    lines_.push_back({text, sourceLine, fileIndex});
}

void CMarquel_ScriptFile::ClearScript() {
    ++revision_;
    lines_.clear();
    lineWindows_.clear();
    files_.clear();
}

int CMarquel_ScriptFile::LineSourceNumber(int n) const {
    if (n < 1 || n > LineCount()) return -1;
    return lines_[static_cast<std::size_t>(n - 1)].sourceLine;
}

int CMarquel_ScriptFile::LineFileIndex(int n) const {
    if (n < 1 || n > LineCount()) return -1;
    return lines_[static_cast<std::size_t>(n - 1)].fileIndex;
}

const std::string* CMarquel_ScriptFile::FilePath(int index) const {
    if (index < 0 || index >= static_cast<int>(files_.size())) return nullptr;
    return &files_[static_cast<std::size_t>(index)].path;
}

std::optional<int> CMarquel_ScriptFile::LineWindow(int n) const {
    auto it = lineWindows_.find(n);
    if (it == lineWindows_.end()) return std::nullopt;
    return it->second;
}

}  // namespace tavrix
