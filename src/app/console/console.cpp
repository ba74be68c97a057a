#include "app/console/console.h"

#include <optional>
#include <ostream>

#include "robot/robot_library.h"

namespace tavrix {

namespace {

// Every command tavrixc knows, in the order its usage lists them.
constexpr ConsoleCommand kCommands[] = {
    {"list", "list", false, CommandList},
    {"export", "export DIR", true, CommandExport},
    {"import", "import DIR", true, CommandImport},
    {"describe", "describe FILE", false, CommandDescribe},
    {"compose", "compose FILE", false, CommandCompose},
    {"run", "run FILE", false, CommandRun},
    {"check", "check FILE", false, CommandCheck},
};

void PrintUsage(std::ostream& stream) {
    stream << "usage: tavrixc [--robots FOLDER] [--yes | --no] COMMAND\n"
              "       tavrixc --help\n"
              "commands:\n";
    for (const ConsoleCommand& command : kCommands) stream << "  tavrixc " << command.usage << '\n';
}

bool IsHelpRequest(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

struct ParsedArgs {
    std::string robotFolder;
    std::optional<ConsoleAnswers> answers;  // --yes or --no
    std::vector<std::string> words;         // the command and its arguments
    bool help = false;
    std::string error;
};

ParsedArgs ParseArgs(const std::vector<std::string>& args) {
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--robots") {
            if (i + 1 == args.size()) {
                parsed.error = "--robots needs a folder";
                return parsed;
            }
            parsed.robotFolder = args[++i];
        } else if (IsHelpRequest(arg)) {
            parsed.help = true;
        } else if (arg == "--yes" || arg == "--no") {
            parsed.answers = arg == "--yes" ? ConsoleAnswers::Yes : ConsoleAnswers::No;
        } else {
            parsed.words.push_back(arg);
        }
    }
    return parsed;
}

}  // namespace

int UsageError(ConsoleContext& context, const std::string& message) {
    context.err << "tavrixc: " << message << '\n';
    return kExitUsage;
}

int RunConsole(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    ParsedArgs parsed = ParseArgs(args);
    // Asked for, the usage is the answer: on standard output, and no error.
    if (parsed.help && parsed.error.empty()) {
        PrintUsage(out);
        return kExitOk;
    }
    if (!parsed.error.empty() || parsed.words.empty()) {
        if (!parsed.error.empty()) err << "tavrixc: " << parsed.error << '\n';
        PrintUsage(err);
        return kExitUsage;
    }
    for (const ConsoleCommand& command : kCommands) {
        if (parsed.words[0] != command.name) continue;
        ConsoleAnswers answers =
            parsed.answers.value_or(command.asksOnTerminal ? ConsoleAnswers::Ask : ConsoleAnswers::Default);
        ConsoleDialogs dialogs(in, out, err, answers);
        PlatformHost host(&dialogs);
        std::string folder =
            parsed.robotFolder.empty() ? RobotFolder(host.platform().system) : parsed.robotFolder;
        ConsoleContext context{host.platform(), dialogs, folder, in, out, err};
        return command.run(context, std::vector<std::string>(parsed.words.begin() + 1, parsed.words.end()));
    }
    err << "tavrixc: unknown command '" << parsed.words[0] << "'\n";
    PrintUsage(err);
    return kExitUsage;
}

}  // namespace tavrix
