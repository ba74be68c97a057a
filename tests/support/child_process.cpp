#include "support/child_process.h"

#include "platform/path.h"
#include "support/test_platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tavrix::test {

#ifdef _WIN32
struct ChildProcess::State {
    PROCESS_INFORMATION info{};
    bool started = false;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args)
    : state_(std::make_unique<State>()) {
    std::string commandLine = "\"" + program + "\"";
    for (const std::string& arg : args) commandLine += " \"" + arg + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    state_->started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                     nullptr, &startup, &state_->info) != 0;
}

ChildProcess::~ChildProcess() {
    Kill();
}

bool ChildProcess::running() const {
    return state_->started;
}

void ChildProcess::Kill() {
    if (!state_->started) return;
    TerminateProcess(state_->info.hProcess, 9);
    WaitForSingleObject(state_->info.hProcess, INFINITE);
    CloseHandle(state_->info.hThread);
    CloseHandle(state_->info.hProcess);
    state_->started = false;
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
