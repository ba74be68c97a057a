// Helper programs of tests: one started and killed at a moment of the test's choosing, as a crash would end
// it, and (under Wine) one run to its end with what it prints collected.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tavrix::test {

class ChildProcess {
  public:
    // Starts `program` with `args`; running() tells whether it started.
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const;
    // Ends the process at once, without letting it finish anything (SIGKILL, TerminateProcess), and reaps it.
    void Kill();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

#ifdef _WIN32
// How a program run by RunProgram ended and what it printed.
struct ProgramRun {
    bool finished = false;  // false when it did not start or was still running at the time-out
    int status = -1;
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Runs `program` with `args` in the folder `workingFolder`, with nothing on its standard input, and waits at
// most `timeoutMs` for it to end; a program still running then is killed.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingFolder, unsigned timeoutMs);
#endif

// The path of a program built beside the running test program.
std::string SiblingProgram(const std::string& name);

}  // namespace tavrix::test
