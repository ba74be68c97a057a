#include "ui/check_msg_box.h"

#include <optional>
#include <string_view>

namespace tavrix {

namespace {

std::string SettingsPath(const std::string& programFolder) {
    return programFolder + "\\" + kConfirmationFile;
}

}  // namespace

bool ActionDeleteNeedsConfirmation(Files& files, const std::string& programFolder) {
    const std::optional<std::string> text = files.ReadAll(SettingsPath(programFolder));
    if (!text) return true;
    const std::string_view key = kConfirmationKey;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.substr(0, key.size()) == key) return line.substr(key.size()) != "0";
    }
    return true;
}

void StopConfirmingActionDelete(Files& files, const std::string& programFolder) {
    // Written as the text-mode line the settings files have always held.
    files.WriteAllAtomic(SettingsPath(programFolder), std::string(kConfirmationKey) + "0\r\n");
}

}  // namespace tavrix
