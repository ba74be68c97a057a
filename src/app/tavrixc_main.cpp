// tavrixc: the console runner.
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "app/console/console.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes on both systems: no LF to CR LF translation of what the runner prints.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    return tavrix::RunConsole(args, std::cin, std::cout, std::cerr);
}
