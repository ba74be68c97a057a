#include "platform/win32/win32_system_info.h"

#include <windows.h>

namespace tavrix {

std::string Win32SystemInfo::ProgramPath() {
    char buffer[MAX_PATH + 1] = {};
    DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return std::string(buffer, n);
}

}  // namespace tavrix
