#include "app/shell/settings_files.h"

#include <optional>

#include "platform/path.h"

namespace tavrix {

namespace {

constexpr char kShowTipKey[] = "showtip=";
constexpr char kConfirmKey[] = "showcofm=";

// The value after `key` of each line that starts with it, in file order. A line is taken whole whatever its
// length: a long line is never cut into pieces that could start with the key by chance.
std::vector<std::string> ValuesOf(const std::vector<std::string>& lines, const std::string& key) {
    std::vector<std::string> values;
    for (const std::string& line : lines) {
        if (line.compare(0, key.size(), key) == 0) values.push_back(line.substr(key.size()));
    }
    return values;
}

// The settings files are written as a text-mode write on Windows leaves them.
bool WriteSetting(Files& files, const std::string& path, const std::string& key, int value) {
    return files.WriteAllAtomic(path, key + std::to_string(value) + "\r\n");
}

}  // namespace

std::vector<std::string> TextLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = bytes.size();
        std::size_t stop = end;
        if (!last && stop > start && bytes[stop - 1] == '\r') --stop;
        lines.push_back(bytes.substr(start, stop - start));
        start = last ? end : end + 1;
    }
    return lines;
}

TipSettings ReadTipSettings(Files& files, const std::string& programFolder) {
    TipSettings settings;
    std::optional<std::string> bytes = files.ReadAll(JoinPath(programFolder, kOptionFileName));
    if (!bytes) {
        settings.firstStart = true;
        return settings;
    }
    for (const std::string& value : ValuesOf(TextLines(*bytes), kShowTipKey)) settings.showTip = value != "0";
    return settings;
}

bool WriteTipSettings(Files& files, const std::string& programFolder, bool showTip) {
    return WriteSetting(files, JoinPath(programFolder, kOptionFileName), kShowTipKey, showTip ? 1 : 0);
}

bool ConfirmBeforeDeletingActions(Files& files, const std::string& programFolder) {
    std::optional<std::string> bytes = files.ReadAll(JoinPath(programFolder, kConfirmFileName));
    if (!bytes) return true;
    const std::vector<std::string> values = ValuesOf(TextLines(*bytes), kConfirmKey);
    return values.empty() || values.front() != "0";
}

bool WriteDoNotConfirmDeletingActions(Files& files, const std::string& programFolder) {
    return WriteSetting(files, JoinPath(programFolder, kConfirmFileName), kConfirmKey, 0);
}

}  // namespace tavrix
