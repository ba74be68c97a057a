// The golden corpus: cases read from the *.golden files of a folder.
//
// A file holds cases one after another. "#### case NAME" starts a case; the lines up to "#### output" are
// the robot's script (or, when they start with "[General]", the whole robot file); the lines up to the next
// "#### " line are the expected standard output. Optional lines after the output: "#### exit N" (default 0),
// "#### command check" (default run), "#### skip win32" or "#### skip posix" (what one backend cannot do).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tavrix::test {

struct GoldenCase {
    std::string name;
    std::string robot;     // the robot file's bytes
    std::string expected;  // standard output
    int exitStatus = 0;
    std::string command = "run";
    std::vector<std::string> skipOn;
};

std::vector<GoldenCase> ReadGoldenCorpus(const std::string& folder);

// Test output names a case by its name.
inline void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace tavrix::test
