// tavrixc run and check: a robot file run as a robot run goes (repeat, speed and window settings), or only
// loaded and prepared. Ctrl+C acts as the robot's end hotkey.
#include "app/console/console.h"
#include "platform/console_interrupt.h"
#include "playback/robot_runner.h"
#include "script/builtins/builtin_families.h"
#include "script/engine.h"
#include "script/script_file.h"

namespace tavrix {

namespace {

// The one FILE argument, which must be readable and hold a robot script: anything else would run no line
// and look like success.
bool TakeRobotFile(ConsoleContext& context, const std::vector<std::string>& args, const char* command,
                   int& status) {
    if (args.size() != 1) {
        status = UsageError(context, std::string(command) + " needs one robot file");
        return false;
    }
    const std::optional<std::string> bytes = context.platform.files.ReadAll(args[0]);
    if (!bytes) {
        status = UsageError(context, "cannot read " + args[0]);
        return false;
    }
    if (!HoldsRobotScript(*bytes)) {
        status = UsageError(context, args[0] + " holds no robot script (no [Script] line)");
        return false;
    }
    return true;
}

// The engine and runner of one command, as the program holds them for its whole life.
struct RunSession {
    explicit RunSession(ConsoleContext& context)
        : script(context.platform),
          engine(context.platform, script, ProgramBuiltins()),
          runner(context.platform, engine, script, context.robotFolder) {}

    CMarquel_ScriptFile script;
    CMarquel_Script engine;
    CRobotRunner runner;
};

}  // namespace

int CommandRun(ConsoleContext& context, const std::vector<std::string>& args) {
    int status = kExitOk;
    if (!TakeRobotFile(context, args, "run", status)) return status;
    RunSession session(context);
    ConsoleInterrupt interrupt;
    session.engine.afterMessagesPumped = [&] {
        if (interrupt.Requested() && !session.engine.stopFlag) session.runner.RequestStop();
    };
    return session.runner.RunRobotFile(args[0]) ? kExitOk : kExitPrepareFailed;
}

int CommandCheck(ConsoleContext& context, const std::vector<std::string>& args) {
    int status = kExitOk;
    if (!TakeRobotFile(context, args, "check", status)) return status;
    RunSession session(context);
    return session.runner.PrepareRobotFile(args[0]) ? kExitOk : kExitPrepareFailed;
}

}  // namespace tavrix
