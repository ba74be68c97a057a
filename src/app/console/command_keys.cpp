// tavrixc describe and compose: a robot's script as the editor lists it, and action descriptions as the
// editor saves them, so robots can be reviewed and written from a terminal.
#include <optional>
#include <ostream>

#include "app/console/console.h"
#include "keys/action_description.h"
#include "robot/robot.h"

namespace tavrix {

namespace {

// The file's lines without their line ends; the empty text after a final line end is not a line.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void PrintLines(ConsoleContext& context, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) context.out << line << '\n';
}

}  // namespace

int CommandDescribe(ConsoleContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) return UsageError(context, "describe needs one robot file");
    if (!context.platform.files.ReadAll(args[0])) return UsageError(context, "cannot read " + args[0]);
    CRobot robot;
    // A robot file that fails to load has already said so in a box; the script read before the fault is
    // still described.
    bool loaded = robot.Load(args[0], context.platform);
    PrintLines(context, DescribeScript(robot.ScriptLines));
    return loaded ? kExitOk : kExitPrepareFailed;
}

int CommandCompose(ConsoleContext& context, const std::vector<std::string>& args) {
    if (args.size() != 1) return UsageError(context, "compose needs one file of action descriptions");
    std::optional<std::string> bytes = context.platform.files.ReadAll(args[0]);
    if (!bytes) return UsageError(context, "cannot read " + args[0]);
    PrintLines(context, ComposeScript(SplitLines(*bytes)));
    return kExitOk;
}

}  // namespace tavrix
