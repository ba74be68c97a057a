#include "script/script_file.h"

#include "app/app_title.h"
#include "platform/dialogs.h"
#include "script/code_page.h"
#include "script/number_text.h"

namespace tavrix {

namespace {

constexpr std::string_view kFasterMark = "=> [remove on faster speed]";
constexpr std::string_view kWindowMark = "-> At Win [";

// Lines end at LF; a CR before the LF belongs to the line break.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::size_t stop = end == std::string::npos ? bytes.size() : end;
        std::size_t length = stop - start;
        if (end != std::string::npos && length > 0 && bytes[stop - 1] == '\r') --length;
        lines.push_back(bytes.substr(start, length));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

bool IsCommentLine(const std::string& line) {
    return line.size() >= 8 && EqualNoCaseAscii(line.substr(0, 8), "Comment:");
}

std::string AfterKey(const std::string& line, std::size_t keyLength) {
    return line.size() > keyLength ? line.substr(keyLength) : std::string();
}

// "left,top,right,bottom"; false when one of the three commas is missing.
bool ReadRect(const std::string& value, Rect& rect) {
    int* fields[] = {&rect.left, &rect.top, &rect.right, &rect.bottom};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        *fields[i] = ReadLeadingInt(std::string_view(value).substr(at));
        if (i == 3) break;
        std::size_t comma = value.find(',', at);
        if (comma == std::string::npos) return false;
        at = comma + 1;
    }
    return true;
}

}  // namespace

bool CMarquel_ScriptFile::LoadRobotScript(const std::string& path, int fileIndex) {
    windows_.clear();
    std::optional<std::string> bytes = platform_.files.ReadAll(path);
    if (!bytes) return false;
    std::vector<std::string> lines = SplitLines(*bytes);
    // The first three lines are the robot's header, name and start key.
    std::size_t i = 3;
    while (i < lines.size() && lines[i] != "[Script]") ++i;
    if (i >= lines.size()) return false;
    ++i;
    int sourceLine = 0;
    for (; i < lines.size() && lines[i] != "[RecWinInfo]"; ++i) {
        ++sourceLine;
        std::string text = lines[i];
        if (IsCommentLine(text)) continue;
        if (text.size() >= kFasterMark.size() &&
            text.compare(text.size() - kFasterMark.size(), kFasterMark.size(), kFasterMark) == 0) {
            if (speed != 0) continue;
            text.resize(text.size() - kFasterMark.size());
        }
        std::optional<int> window;
        std::size_t mark = text.rfind(kWindowMark);
        if (mark != std::string::npos && text.find(']', mark + kWindowMark.size()) != std::string::npos) {
            window = ReadLeadingInt(std::string_view(text).substr(mark + kWindowMark.size()));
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
        record.WinIndex = ReadLeadingInt(AfterKey(lines[at], 9));
        record.WinTitle = AfterKey(lines[at + 1], 9);
        record.WinPath = AfterKey(lines[at + 2], 8);
        if (!ReadRect(AfterKey(lines[at + 3], 8), record.WinRect)) {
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
        if (EqualNoCaseAscii(files_[i].path, full)) {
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

// Lines are stored in an array already; kept so callers follow the load-then-index order.
void CMarquel_ScriptFile::BuildLineIndex() {}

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
