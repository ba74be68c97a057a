#include "platform/posix/posix_processes.h"

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/command_line.h"
#include "platform/path.h"

extern char** environ;

namespace tavrix {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

std::string ReadSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The executable's file name: from the link to the program when it may be read, else from the first
// argument, else from the (short) command name.
std::string ExecutableName(const std::string& procDir) {
    char target[PATH_MAX];
    ssize_t n = ::readlink((procDir + "/exe").c_str(), target, sizeof target - 1);
    if (n > 0) {
        std::string path(target, static_cast<std::size_t>(n));
        const std::string deleted = " (deleted)";
        if (path.size() > deleted.size() &&
            path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0) {
            path.resize(path.size() - deleted.size());
        }
        return FileNameOf(path);
    }
    std::string cmdline = ReadSmallFile(procDir + "/cmdline");
    std::string first = cmdline.substr(0, cmdline.find('\0'));
    if (!first.empty()) return FileNameOf(first);
    std::string comm = ReadSmallFile(procDir + "/comm");
    if (!comm.empty() && comm.back() == '\n') comm.pop_back();
    return comm;
}

// Only ordinary process numbers: kill(2) would read 0 and negative numbers as whole process groups.
bool IsOrdinaryPid(std::uint32_t pid) {
    return pid > 0 && pid <= static_cast<std::uint32_t>(INT_MAX);
}

int NiceValueOf(std::uint32_t priorityClass) {
    switch (priorityClass) {
        case priority::kIdle:
            return 19;
        case priority::kBelowNormal:
            return 10;
        case priority::kAboveNormal:
            return -5;
        case priority::kHigh:
            return -10;
        case priority::kRealtime:
            return -20;
        default:
            return 0;
    }
}

std::uint32_t ExitCodeOf(int status) {
    if (WIFEXITED(status)) return static_cast<std::uint32_t>(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return 128u + static_cast<std::uint32_t>(WTERMSIG(status));
    return 1;
}

class PosixChild : public ChildProcess {
  public:
    explicit PosixChild(pid_t pid) : pid_(pid) {}
    ~PosixChild() override {
        // Collected if it has ended; a child still running is left to run.
        if (!exitCode_) ::waitpid(pid_, nullptr, WNOHANG);
    }
    PosixChild(const PosixChild&) = delete;
    PosixChild& operator=(const PosixChild&) = delete;

    std::uint32_t ExitCode() override {
        if (exitCode_) return *exitCode_;
        int status = 0;
        pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == 0) return kProcessStillActive;
        exitCode_ = done == pid_ ? ExitCodeOf(status) : 1u;
        return *exitCode_;
    }

  private:
    pid_t pid_;
    std::optional<std::uint32_t> exitCode_;
};

class SpawnActions {
  public:
    SpawnActions() { ok_ = ::posix_spawn_file_actions_init(&actions_) == 0; }
    ~SpawnActions() {
        if (ok_) ::posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    bool ok() const { return ok_; }
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_{};
    bool ok_ = false;
};

}  // namespace

PosixProcesses::~PosixProcesses() {
    ReapDetached();
}

void PosixProcesses::ReapDetached() {
    std::erase_if(detached_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::optional<std::vector<ProcessEntry>> PosixProcesses::List() {
    ReapDetached();
    std::unique_ptr<DIR, DirCloser> proc(::opendir("/proc"));
    if (!proc) return std::nullopt;
    std::vector<ProcessEntry> entries;
    while (dirent* entry = ::readdir(proc.get())) {
        std::string name = entry->d_name;
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos || name.size() > 9)
            continue;
        std::string procDir = "/proc/" + name;
        std::string stat = ReadSmallFile(procDir + "/stat");
        // A zombie has ended; it only waits for its parent to collect it.
        std::size_t close = stat.rfind(')');
        if (stat.empty() ||
            (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z')) {
            continue;
        }
        entries.push_back({static_cast<std::uint32_t>(std::stoul(name)), ExecutableName(procDir)});
    }
    return entries;
}

// The exit code cannot be chosen for a killed process on Linux; it reads as killed by a signal.
bool PosixProcesses::Terminate(std::uint32_t pid, std::uint32_t) {
    if (!IsOrdinaryPid(pid)) return false;
    return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}

bool PosixProcesses::SetPriority(std::uint32_t pid, std::uint32_t priorityClass) {
    if (!IsOrdinaryPid(pid)) return false;
    return ::setpriority(PRIO_PROCESS, static_cast<id_t>(pid), NiceValueOf(priorityClass)) == 0;
}

StartResult PosixProcesses::Start(const StartRequest& request) {
    ReapDetached();
    StartResult result;
    if (request.logon) {
        result.status = StartStatus::LogonUnavailable;
        return result;
    }
    std::vector<std::string> parts = SplitCommandLine(request.commandLine);
    if (parts.empty() || parts[0].empty()) {
        result.errorText = "The system cannot find the file specified.";
        return result;
    }
    for (char& c : parts[0]) {
        if (c == '\\') c = '/';
    }
    std::vector<char*> argv;
    for (std::string& part : parts) argv.push_back(part.data());
    argv.push_back(nullptr);
    SpawnActions actions;
    if (!actions.ok()) return result;
    std::string workDir = request.workDir;
    for (char& c : workDir) {
        if (c == '\\') c = '/';
    }
    if (!workDir.empty()) ::posix_spawn_file_actions_addchdir_np(actions.get(), workDir.c_str());
    pid_t pid = 0;
    int error = ::posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), environ);
    if (error != 0) {
        result.errorText = std::strerror(error);
        return result;
    }
    result.status = StartStatus::Started;
    result.pid = static_cast<std::uint32_t>(pid);
    if (request.keepChild) {
        result.child = std::make_unique<PosixChild>(pid);
    } else {
        detached_.push_back(pid);
    }
    return result;
}

}  // namespace tavrix
