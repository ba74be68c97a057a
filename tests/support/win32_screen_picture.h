// A picture of a window of a test for a person to look at after the run, taken from the X server the Wine
// desktop runs on; nothing when ImageMagick is not there. Windows build only.
#pragma once

#include <windows.h>

#include <iostream>
#include <string>

#include "support/win32_message_pump.h"
#include "support/win32_unix_program.h"

namespace tavrix::test {

// Saves `folder`/`name`.png (a Unix path) of the window as it shows once repainted.
inline void SaveScreen(HWND window, const std::string& folder, const std::string& name) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages(0);
    RECT r{};
    GetWindowRect(window, &r);
    const std::string file = folder + "/" + name + ".png";
    const std::string seenFromHere = "Z:" + file;
    DeleteFileA(seenFromHere.c_str());
    const std::string crop = std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + "+" +
                             std::to_string(r.left) + "+" + std::to_string(r.top);
    // Written under another name first, so that the file appears whole.
    if (!StartUnixProgram("/bin/sh", "-c \"mkdir -p '" + folder + "' && import -window root -crop " + crop +
                                         " '" + file + ".part.png' && mv '" + file + ".part.png' '" + file +
                                         "'\"")) {
        return;
    }
    if (PumpUntil([&] { return GetFileAttributesA(seenFromHere.c_str()) != INVALID_FILE_ATTRIBUTES; }, 30000)) {
        std::cout << "picture of the window: " << file << "\n";
    }
}

}  // namespace tavrix::test
