// tavrixc list, export and import: the robot folder from a terminal, so robots can be backed up by a script.
#include <ostream>

#include "app/console/console.h"
#include "robot/robot_library.h"

namespace tavrix {

namespace {

// export and import both take exactly one existing folder.
bool TakeFolderArgument(ConsoleContext& context, const std::vector<std::string>& args, const char* command,
                        int& status) {
    if (args.size() != 1) {
        status = UsageError(context, std::string(command) + " needs one folder");
        return false;
    }
    if (!context.platform.files.IsDirectory(args[0])) {
        status = UsageError(context, "no such folder: " + args[0]);
        return false;
    }
    context.dialogs.PresetFolder(args[0]);
    return true;
}

}  // namespace

int CommandList(ConsoleContext& context, const std::vector<std::string>& args) {
    if (!args.empty()) return UsageError(context, "list takes no arguments");
    for (const CRobot& robot : ListRobots(context.robotFolder, context.platform)) {
        context.out << robot.Name << '\t' << robot.StartKey << '\t' << robot.EndKey << '\t'
                    << robot.Description << '\t' << (robot.Enable != 0 ? "enabled" : "disabled") << '\n';
    }
    return kExitOk;
}

int CommandExport(ConsoleContext& context, const std::vector<std::string>& args) {
    int status = kExitOk;
    if (!TakeFolderArgument(context, args, "export", status)) return status;
    ExportRobots(WindowId{}, context.robotFolder, context.platform);
    return kExitOk;
}

int CommandImport(ConsoleContext& context, const std::vector<std::string>& args) {
    int status = kExitOk;
    if (!TakeFolderArgument(context, args, "import", status)) return status;
    ImportRobots(WindowId{}, context.robotFolder, context.platform);
    return kExitOk;
}

}  // namespace tavrix
