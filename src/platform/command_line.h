// A Windows command line split into its program and arguments, for systems that start programs from an
// argument vector.
#pragma once

#include <string>
#include <vector>

namespace tavrix {

// The program runs to the first blank, or between quotes when it starts with one. The arguments follow the
// rules of the Windows runtime: blanks separate them outside quotes; 2n backslashes before a quote give n
// backslashes and the quote toggles quoting, 2n+1 give n backslashes and a literal quote; other backslashes
// are themselves; "" inside quotes is a literal quote.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

}  // namespace tavrix
