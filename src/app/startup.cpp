#include "app/startup.h"

#include "playback/robot_lookup.h"
#include "script/builtins/char_class_1252.h"

namespace tavrix {

namespace {

constexpr char kAutoRunPrefix[] = "-a ";
constexpr std::size_t kAutoRunPrefixLength = 3;

}  // namespace

CommandLineRequest ParseCommandLine(const std::string& commandLine) {
    const std::string lowered = LowerCase1252(commandLine);
    if (lowered.rfind(kAutoRunPrefix, 0) != 0) return {};
    return {true, lowered.substr(kAutoRunPrefixLength)};
}

std::size_t HandOffIndex(const std::string& robotFolder, const std::string& robotName, Platform& platform) {
    return FindRobotByName(robotFolder, robotName, platform).index;
}

}  // namespace tavrix
