// Ctrl+C in a console program: while an instance lives, the first Ctrl+C (SIGINT, or the console's control
// event on Windows) is only recorded, for the program to stop at its next safe point; a second one ends the
// process as usual.
#pragma once

namespace tavrix {

class ConsoleInterrupt {
  public:
    ConsoleInterrupt();
    ~ConsoleInterrupt();
    ConsoleInterrupt(const ConsoleInterrupt&) = delete;
    ConsoleInterrupt& operator=(const ConsoleInterrupt&) = delete;

    bool Requested() const;
};

}  // namespace tavrix
