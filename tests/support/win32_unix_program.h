// Unix programs started from inside Wine (xdotool for real input, ImageMagick for pictures of the screen).
// Windows build only.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/win32/win32_handles.h"

namespace tavrix::test {

// Starts `program` (a Unix path such as "/usr/bin/xdotool") with its arguments; Wine runs it from the Unix
// root drive and hands back no process to wait for, so a test waits for what the program does. False when it
// could not start.
inline bool StartUnixProgram(std::string program, const std::string& arguments) {
    std::replace(program.begin(), program.end(), '/', '\\');
    std::string command = "Z:" + program + " " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        return false;
    }
    win32::UniqueKernelHandle process(started.hProcess);
    win32::UniqueKernelHandle thread(started.hThread);
    return true;
}

}  // namespace tavrix::test
