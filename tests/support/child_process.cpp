#include "support/child_process.h"

#include "platform/path.h"
#include "support/test_platform.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/win32/win32_handles.h"
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tavrix::test {

#ifdef _WIN32
namespace {

std::string CommandLine(const std::string& program, const std::vector<std::string>& args) {
    std::string commandLine = "\"" + program + "\"";
    for (const std::string& arg : args) commandLine += " \"" + arg + "\"";
    return commandLine;
}

// A file the child writes as its standard output or error.
win32::UniqueFileHandle InheritableFile(const std::string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    return win32::UniqueFileHandle(CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                               &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

struct ChildProcess::State {
    win32::UniqueKernelHandle process;
    win32::UniqueKernelHandle thread;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args)
    : state_(std::make_unique<State>()) {
    std::string commandLine = CommandLine(program, args);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        return;
    }
    state_->process.reset(info.hProcess);
    state_->thread.reset(info.hThread);
}

ChildProcess::~ChildProcess() {
    Kill();
}

bool ChildProcess::running() const {
    return state_->process.valid();
}

void ChildProcess::Kill() {
    if (!state_->process) return;
    TerminateProcess(state_->process.get(), 9);
    WaitForSingleObject(state_->process.get(), INFINITE);
    state_->thread.reset();
    state_->process.reset();
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingFolder, unsigned timeoutMs) {
    ProgramRun run;
    TempFolder streams;
    {
        win32::UniqueFileHandle input = InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
        win32::UniqueFileHandle output = InheritableFile(streams.Join("out"), GENERIC_WRITE, CREATE_ALWAYS);
        win32::UniqueFileHandle errors = InheritableFile(streams.Join("err"), GENERIC_WRITE, CREATE_ALWAYS);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input.get();
        startup.hStdOutput = output.get();
        startup.hStdError = errors.get();
        PROCESS_INFORMATION info{};
        std::string commandLine = CommandLine(program, args);
        if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                            workingFolder.c_str(), &startup, &info)) {
            return run;
        }
        win32::UniqueKernelHandle process(info.hProcess), thread(info.hThread);
        if (WaitForSingleObject(process.get(), timeoutMs) != WAIT_OBJECT_0) {
            TerminateProcess(process.get(), 9);
            WaitForSingleObject(process.get(), INFINITE);
        } else {
            DWORD status = 0;
            GetExitCodeProcess(process.get(), &status);
            run.finished = true;
            run.status = static_cast<int>(status);
        }
    }
    run.output = ReadBytes(streams.Join("out"));
    run.errors = ReadBytes(streams.Join("err"));
    return run;
}

std::string SiblingProgram(const std::string& name) {
    return JoinPath(FolderOf(RealSystemInfo().ProgramPath()), name + ".exe");
}
#else
struct ChildProcess::State {
    pid_t pid = -1;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args)
    : state_(std::make_unique<State>()) {
    std::vector<std::string> owned = {program};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    state_->pid = pid;
}

ChildProcess::~ChildProcess() {
    Kill();
}

bool ChildProcess::running() const {
    return state_->pid > 0;
}

void ChildProcess::Kill() {
    if (state_->pid <= 0) return;
    kill(state_->pid, SIGKILL);
    int status = 0;
    waitpid(state_->pid, &status, 0);
    state_->pid = -1;
}

std::string SiblingProgram(const std::string& name) {
    return FolderOf(RealSystemInfo().ProgramPath()) + "/" + name;
}
#endif

}  // namespace tavrix::test
