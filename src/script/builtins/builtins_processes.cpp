// Process search, waits and priorities; RUN, RUNWAIT and their RunAs settings; SHUTDOWN.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/code_page_1252.h"
#include "script/builtins/builtins_system.h"
#include "script/engine.h"
#include "script/messages.h"

namespace tavrix {

namespace {

constexpr std::size_t kMaxCredentialLength = 256;
constexpr std::uint32_t kPriorityClasses[] = {priority::kIdle,   priority::kBelowNormal,
                                              priority::kNormal, priority::kAboveNormal,
                                              priority::kHigh,   priority::kRealtime};

// The leading number of a name-or-PID argument (0 when it does not start with digits).
std::uint32_t LeadingPid(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    std::uint64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && value <= 0xffffffffu; ++pos) {
        value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
    }
    return value > 0xffffffffu ? 0 : static_cast<std::uint32_t>(value);
}

// The first process whose executable's file name (or PID) matches; the outer nullopt when the list could
// not be had at all.
std::optional<std::optional<ProcessEntry>> FindProcess(Processes& processes, const std::string& nameOrPid) {
    std::optional<std::vector<ProcessEntry>> list = processes.List();
    if (!list) return std::nullopt;
    std::string wanted = UpperCase1252(nameOrPid);
    std::uint32_t pid = LeadingPid(nameOrPid);
    for (const ProcessEntry& entry : *list) {
        if (UpperCase1252(entry.exeName) == wanted || (pid != 0 && entry.pid == pid)) {
            return std::optional<ProcessEntry>(entry);
        }
    }
    return std::optional<ProcessEntry>();
}

// The search, or the fatal error of a missing process list.
std::optional<std::optional<ProcessEntry>> SearchOrReport(CMarquel_Script& engine, const ScriptValue& arg) {
    std::optional<std::optional<ProcessEntry>> found = FindProcess(engine.platform.processes, arg.AsText());
    if (!found) engine.ReportError(sysmsg::kProcessList);
    return found;
}

int ProcessExists(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<std::optional<ProcessEntry>> found = SearchOrReport(engine, args[0]);
    if (!found) return kBuiltinFailed;
    result.SetNumber(*found ? static_cast<double>((*found)->pid) : 0);
    return kBuiltinOk;
}

int ProcessClose(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    std::optional<std::optional<ProcessEntry>> found = SearchOrReport(engine, args[0]);
    if (!found) return kBuiltinFailed;
    if (*found) engine.platform.processes.Terminate((*found)->pid, 0);
    return kBuiltinOk;
}

int WaitForProcess(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result,
                   EngineState state) {
    engine.processWait.name = args[0].AsText();
    engine.processWait.timeoutMs = args.Count() == 2
                                       ? std::max<std::int64_t>(std::int64_t{args[1].AsInteger()} * 1000, 0)
                                       : std::int64_t{-1};
    engine.processWait.start = engine.platform.clock.TickCount();
    engine.processExists = [&engine](const std::string& name) -> std::optional<bool> {
        std::optional<std::optional<ProcessEntry>> found = FindProcess(engine.platform.processes, name);
        if (!found) return std::nullopt;
        return found->has_value();
    };
    engine.waitResult.SetInteger(1);
    engine.state = state;
    if (engine.RunLines(0, false)) return kBuiltinFailed;
    result = engine.waitResult;
    return kBuiltinOk;
}

int ProcessWait(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return WaitForProcess(engine, args, result, EngineState::WaitingForProcess);
}

int ProcessWaitClose(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return WaitForProcess(engine, args, result, EngineState::WaitingForProcessClose);
}

int ProcessSetPriority(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    result.SetInteger(0);
    engine.errorCode = 1;
    std::optional<std::optional<ProcessEntry>> found = SearchOrReport(engine, args[0]);
    if (!found) return kBuiltinFailed;
    int level = args[1].AsInteger();
    if (!*found || level < 0 || level > 5) return kBuiltinOk;
    if (!engine.os.ntPlatform && (level == 1 || level == 3)) {
        engine.errorCode = 2;
        return kBuiltinOk;
    }
    if (engine.platform.processes.SetPriority((*found)->pid, kPriorityClasses[level])) {
        result.SetInteger(1);
        engine.errorCode = 0;
    }
    return kBuiltinOk;
}

// Starts the command line of RUN or RUNWAIT; reports the fatal errors. nullopt after a fatal error.
std::optional<StartResult> StartProgram(CMarquel_Script& engine, const ArgumentList& args, bool keepChild) {
    StartRequest request;
    request.commandLine = args[0].AsText();
    request.workDir = args.Count() > 1 ? args[1].AsText() : std::string();
    if (request.workDir.empty()) request.workDir = engine.platform.system.CurrentFolder();
    request.showFlag = args.Count() == 3 ? args[2].AsInteger() : 1;
    request.keepChild = keepChild;
    const RunAsSettings& runAs = engine.systemState.runAs;
    if (runAs.enabled)
        request.logon = LogonCredentials{runAs.user, runAs.domain, runAs.password, runAs.logonFlags};
    StartResult started = engine.platform.processes.Start(request);
    if (started.status == StartStatus::LogonUnavailable) {
        engine.ReportError(sysmsg::kRunAsMissing);
        return std::nullopt;
    }
    if (started.status == StartStatus::Failed && engine.options.runErrorsFatal) {
        engine.ReportErrorDetail(sysmsg::kCannotRun, started.errorText);
        return std::nullopt;
    }
    return started;
}

int Run(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<StartResult> started = StartProgram(engine, args, false);
    if (!started) return kBuiltinFailed;
    if (started->status != StartStatus::Started) {
        engine.errorCode = 1;
        result.SetInteger(0);
        return kBuiltinOk;
    }
    result.SetNumber(started->pid);
    return kBuiltinOk;
}

int RunWait(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<StartResult> started = StartProgram(engine, args, true);
    if (!started) return kBuiltinFailed;
    if (started->status != StartStatus::Started || !started->child) {
        engine.errorCode = 1;
        result.SetInteger(0);
        return kBuiltinOk;
    }
    std::shared_ptr<ChildProcess> child = std::move(started->child);
    engine.childExitCode = [child] { return child->ExitCode(); };
    engine.waitResult.SetInteger(0);
    engine.state = EngineState::WaitingForChildProcess;
    if (engine.RunLines(0, false)) return kBuiltinFailed;
    result = engine.waitResult;
    return kBuiltinOk;
}

std::string Cut(std::string text) {
    if (text.size() > kMaxCredentialLength) text.resize(kMaxCredentialLength);
    return text;
}

int RunAsSet(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    if (!engine.platform.processes.LogonAvailable()) {
        result.SetInteger(0);
        return kBuiltinOk;
    }
    RunAsSettings& runAs = engine.systemState.runAs;
    if (args.Count() == 0) {
        runAs.enabled = false;
        return kBuiltinOk;
    }
    if (args.Count() < 3) {
        engine.ReportError(msg::kWrongArgCount);
        return kBuiltinFailed;
    }
    runAs.user = Cut(args[0].AsText());
    runAs.domain = Cut(args[1].AsText());
    runAs.password = Cut(args[2].AsText());
    runAs.logonFlags = 1;
    if (args.Count() == 4) {
        int option = args[3].AsInteger();
        if (option == 0 || option == 2) runAs.logonFlags = option;
    }
    runAs.enabled = true;
    return kBuiltinOk;
}

int Shutdown(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    auto code = static_cast<std::uint32_t>(args[0].AsInteger());
    result.SetInteger(engine.platform.processes.Shutdown(code) ? 1 : 0);
    return kBuiltinOk;
}

constexpr BuiltinRow kRows[] = {
    {"PROCESSEXISTS", 1, 1, ProcessExists},
    {"PROCESSCLOSE", 1, 1, ProcessClose},
    {"PROCESSWAIT", 1, 2, ProcessWait},
    {"PROCESSWAITCLOSE", 1, 2, ProcessWaitClose},
    {"PROCESSSETPRIORITY", 2, 2, ProcessSetPriority},
    {"RUN", 1, 3, Run},
    {"RUNWAIT", 1, 3, RunWait},
    {"RUNASSET", 0, 4, RunAsSet},
    {"SHUTDOWN", 1, 1, Shutdown},
};

}  // namespace

BuiltinFamily ProcessBuiltins() {
    return kRows;
}

}  // namespace tavrix
