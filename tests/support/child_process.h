// A helper program started by a test and killed at a moment of the test's choosing, as a crash would end it.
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

// The path of a program built beside the running test program.
std::string SiblingProgram(const std::string& name);

}  // namespace tavrix::test
