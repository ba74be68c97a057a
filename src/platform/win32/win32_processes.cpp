#include "platform/win32/win32_processes.h"

#include <windows.h>

#include <tlhelp32.h>

#include <utility>
#include <vector>

#include "platform/path.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"

namespace tavrix {

using win32::UniqueFileHandle;
using win32::UniqueKernelHandle;

namespace {

using LogonFunction = BOOL(WINAPI*)(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPCWSTR, LPWSTR, DWORD, LPVOID, LPCWSTR,
                                    LPSTARTUPINFOW, LPPROCESS_INFORMATION);

// Present from Windows 2000 on; looked up so that the program starts where it is missing. The library is
// loaded with the program, which imports its token functions.
LogonFunction FindLogonFunction() {
    HMODULE advapi = GetModuleHandleA("advapi32.dll");
    if (!advapi) return nullptr;
    return reinterpret_cast<LogonFunction>(
        reinterpret_cast<void*>(GetProcAddress(advapi, "CreateProcessWithLogonW")));
}

std::string SystemErrorText(DWORD error) {
    char* text = nullptr;
    DWORD n = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out = n && text ? std::string(text, n) : "Error " + std::to_string(error);
    if (text) LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
    return out;
}

class Win32Child : public ChildProcess {
  public:
    explicit Win32Child(UniqueKernelHandle process) : process_(std::move(process)) {}
    std::uint32_t ExitCode() override {
        DWORD code = 0;
        if (!GetExitCodeProcess(process_.get(), &code)) return 1;
        return code;
    }

  private:
    UniqueKernelHandle process_;
};

bool EnableShutdownPrivilege() {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &raw)) return false;
    UniqueKernelHandle token(raw);
    TOKEN_PRIVILEGES privileges{};
    if (!LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) return false;
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (!AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr)) return false;
    return GetLastError() == ERROR_SUCCESS;
}

}  // namespace

std::optional<std::vector<ProcessEntry>> Win32Processes::List() {
    UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return std::nullopt;
    std::vector<ProcessEntry> entries;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    if (!Process32First(snapshot.get(), &entry)) return entries;
    do {
        entries.push_back({entry.th32ProcessID, FileNameOf(entry.szExeFile)});
    } while (Process32Next(snapshot.get(), &entry));
    return entries;
}

bool Win32Processes::Terminate(std::uint32_t pid, std::uint32_t exitCode) {
    UniqueKernelHandle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid));
    return process && TerminateProcess(process.get(), exitCode) != 0;
}

bool Win32Processes::SetPriority(std::uint32_t pid, std::uint32_t priorityClass) {
    UniqueKernelHandle process(OpenProcess(PROCESS_SET_INFORMATION, FALSE, pid));
    return process && SetPriorityClass(process.get(), priorityClass) != 0;
}

StartResult Win32Processes::Start(const StartRequest& request) {
    StartResult result;
    PROCESS_INFORMATION info{};
    BOOL started = FALSE;
    if (request.logon) {
        LogonFunction logon = FindLogonFunction();
        if (!logon) {
            result.status = StartStatus::LogonUnavailable;
            return result;
        }
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(request.showFlag);
        std::wstring commandLine = win32::WideFromAnsi(request.commandLine);
        std::wstring workDir = win32::WideFromAnsi(request.workDir);
        started = logon(win32::WideFromAnsi(request.logon->user).c_str(),
                        win32::WideFromAnsi(request.logon->domain).c_str(),
                        win32::WideFromAnsi(request.logon->password).c_str(),
                        static_cast<DWORD>(request.logon->logonFlags), nullptr, commandLine.data(), 0,
                        nullptr, workDir.empty() ? nullptr : workDir.c_str(), &startup, &info);
    } else {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(request.showFlag);
        std::vector<char> commandLine(request.commandLine.begin(), request.commandLine.end());
        commandLine.push_back('\0');
        started =
            CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           request.workDir.empty() ? nullptr : request.workDir.c_str(), &startup, &info);
    }
    if (!started) {
        result.errorText = SystemErrorText(GetLastError());
        return result;
    }
    UniqueKernelHandle thread(info.hThread);
    UniqueKernelHandle process(info.hProcess);
    result.status = StartStatus::Started;
    result.pid = info.dwProcessId;
    if (request.keepChild) result.child = std::make_unique<Win32Child>(std::move(process));
    return result;
}

bool Win32Processes::LogonAvailable() {
    return FindLogonFunction() != nullptr;
}

bool Win32Processes::Shutdown(std::uint32_t code) {
    // The program runs on the NT family only, where ending the session needs the privilege.
    if (!EnableShutdownPrivilege()) return false;
    return ExitWindowsEx(code, 0) != 0;
}

}  // namespace tavrix
