// The console runner: robot commands for terminals and scripts. Standard output carries only what a command
// prints and the message boxes the program would show; diagnostics go to the error stream.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/console/console_dialogs.h"
#include "platform/host/platform_host.h"

namespace tavrix {

// Exit statuses of tavrixc.
inline constexpr int kExitOk = 0;
inline constexpr int kExitPrepareFailed = 1;
inline constexpr int kExitUsage = 2;

struct ConsoleContext {
    Platform& platform;
    ConsoleDialogs& dialogs;
    std::string robotFolder;  // --robots, or the "script" folder beside the executable
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// One command: its name, what its arguments look like, and the function that runs it with the arguments after
// the command name (global options removed).
struct ConsoleCommand {
    const char* name;
    const char* usage;
    // Yes/No boxes are asked on the terminal unless --yes or --no answers them; otherwise (and for every
    // other box) the default button answers.
    bool asksOnTerminal;
    int (*run)(ConsoleContext& context, const std::vector<std::string>& args);
};

// Runs tavrixc with `args` (without the program name) and returns its exit status.
int RunConsole(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The commands of each family, defined beside their implementations.
int CommandList(ConsoleContext& context, const std::vector<std::string>& args);
int CommandExport(ConsoleContext& context, const std::vector<std::string>& args);
int CommandImport(ConsoleContext& context, const std::vector<std::string>& args);
int CommandDescribe(ConsoleContext& context, const std::vector<std::string>& args);
int CommandCompose(ConsoleContext& context, const std::vector<std::string>& args);
int CommandRun(ConsoleContext& context, const std::vector<std::string>& args);
int CommandCheck(ConsoleContext& context, const std::vector<std::string>& args);

// Writes "tavrixc: " and the message to the error stream and returns the usage exit status.
int UsageError(ConsoleContext& context, const std::string& message);

}  // namespace tavrix
