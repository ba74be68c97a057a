#include "robot/robot_list_cache.h"

#include <charconv>
#include <string_view>
#include <unordered_map>

#include "platform/path.h"
#include "robot/robot_library.h"

namespace tavrix {

namespace {

// The first line names the format and the folder; then four lines a robot: "size modified enable file name",
// start key, end key, description. A value holding a line break is never cached, so every line is one field.
constexpr std::string_view kFormatLine = "Tavrix robot list 1 ";

std::string_view NextLine(std::string_view& rest, bool& ok) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        ok = false;
        return {};
    }
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
}

bool ReadNumber(std::string_view& text, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() + text.size() || *end != ' ') return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

bool Cacheable(const CachedRobotHead& head) {
    return head.stamp.modified != 0 && !HoldsLineBreak(head.stamp.fileName) &&
           !HoldsLineBreak(head.startKey) && !HoldsLineBreak(head.endKey) &&
           !HoldsLineBreak(head.description);
}

CRobot RobotOf(const CachedRobotHead& head) {
    CRobot robot;
    robot.Name = BaseNameOf(head.stamp.fileName);  // as a robot read from its file is named
    robot.StartKey = head.startKey;
    robot.EndKey = head.endKey;
    robot.Description = head.description;
    robot.Enable = head.enable;
    return robot;
}

CachedRobotHead HeadOf(const RobotFileStamp& stamp, const CRobot& robot) {
    return {stamp, robot.StartKey, robot.EndKey, robot.Description, robot.Enable != 0 ? 1 : 0};
}

}  // namespace

std::string SerializeRobotListCache(const std::string& robotFolder,
                                    const std::vector<CachedRobotHead>& heads) {
    std::string out(kFormatLine);
    out += robotFolder;
    out += '\n';
    for (const CachedRobotHead& head : heads) {
        if (!Cacheable(head)) continue;
        out += std::to_string(head.stamp.size) + ' ' + std::to_string(head.stamp.modified) + ' ' +
               (head.enable != 0 ? '1' : '0') + ' ' + head.stamp.fileName + '\n';
        out += head.startKey + '\n' + head.endKey + '\n' + head.description + '\n';
    }
    return out;
}

std::vector<CachedRobotHead> ParseRobotListCache(const std::string& robotFolder, const std::string& bytes) {
    std::string_view rest(bytes);
    bool ok = true;
    if (NextLine(rest, ok) != std::string(kFormatLine) + robotFolder || !ok) return {};
    std::vector<CachedRobotHead> heads;
    while (!rest.empty()) {
        CachedRobotHead head;
        std::string_view first = NextLine(rest, ok);
        head.startKey = NextLine(rest, ok);
        head.endKey = NextLine(rest, ok);
        head.description = NextLine(rest, ok);
        if (!ok || !ReadNumber(first, head.stamp.size) || !ReadNumber(first, head.stamp.modified) ||
            first.size() < 3 || (first[0] != '0' && first[0] != '1') || first[1] != ' ') {
            return {};
        }
        head.enable = first[0] - '0';
        head.stamp.fileName = first.substr(2);
        if (!Cacheable(head)) return {};
        heads.push_back(std::move(head));
    }
    return heads;
}

std::vector<RobotFileStamp> RobotFileStamps(const std::string& folder, Files& files) {
    std::vector<RobotFileStamp> stamps;
    for (const DirEntry& entry : files.List(folder, "*.txt")) {
        if (entry.name == "." || entry.name == ".." || entry.isDirectory) continue;
        stamps.push_back({entry.name, entry.size, entry.modified});
    }
    return stamps;
}

std::vector<CRobot> LoadRobotList(const std::string& robotFolder, const std::string& cachePath,
                                  Platform& platform) {
    std::vector<CachedRobotHead> cached;
    if (std::optional<std::string> bytes = platform.files.ReadAll(cachePath)) {
        cached = ParseRobotListCache(robotFolder, *bytes);
    }
    std::unordered_map<std::string, const CachedRobotHead*> byName;
    for (const CachedRobotHead& head : cached) byName.emplace(head.stamp.fileName, &head);

    std::vector<CRobot> robots;
    std::vector<CachedRobotHead> fresh;
    for (const RobotFileStamp& stamp : RobotFileStamps(robotFolder, platform.files)) {
        const auto found = byName.find(stamp.fileName);
        if (found != byName.end() && found->second->stamp == stamp) {
            robots.push_back(RobotOf(*found->second));
            fresh.push_back(*found->second);
            continue;
        }
        CRobot robot;
        const bool whole = robot.Load(JoinPath(robotFolder, stamp.fileName), platform);
        const CachedRobotHead head = HeadOf(stamp, robot);
        // A file written between the listing and this read keeps the older stamp here, so the next start
        // reads it again.
        if (whole) fresh.push_back(head);
        robots.push_back(RobotOf(head));
        robots.back().Name = robot.Name;  // empty for a file that could not be opened, as the list shows it
    }
    if (fresh != cached)
        platform.files.WriteAllAtomic(cachePath, SerializeRobotListCache(robotFolder, fresh));
    return robots;
}

}  // namespace tavrix
