#include "platform/win32/win32_system_info.h"

// windows.h leaves the old winsock out (WIN32_LEAN_AND_MEAN), so winsock2 may follow it.
#include <windows.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>
#include <vector>

#include "platform/win32/win32_handles.h"

namespace tavrix {

namespace {

constexpr const char* kCurrentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr const char* kShellFoldersKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// A string value; empty when the key or the value is missing.
std::string RegistryText(HKEY root, const char* path, const char* name) {
    win32::UniqueRegKey key;
    if (RegOpenKeyExA(root, path, 0, KEY_READ, key.out()) != ERROR_SUCCESS) return std::string();
    char buffer[1024] = {};
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) !=
        ERROR_SUCCESS)
        return std::string();
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::string();
    return std::string(buffer, strnlen(buffer, size));
}

// An API that fills a buffer and answers the length it needs.
template <typename Fill>
std::string FromBuffer(Fill fill) {
    std::vector<char> buffer(MAX_PATH + 1);
    DWORD n = fill(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n >= buffer.size()) {
        buffer.resize(n + 1);
        n = fill(buffer.data(), static_cast<DWORD>(buffer.size()));
    }
    if (n == 0 || n >= buffer.size()) return std::string();
    return std::string(buffer.data(), n);
}

std::string WithoutTrailingBackslash(std::string path) {
    if (path.size() > 1 && (path.back() == '\\' || path.back() == '/') && path[path.size() - 2] != ':')
        path.pop_back();
    return path;
}

std::string Narrow(const wchar_t* text) {
    int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string out(static_cast<std::size_t>(n - 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

struct KnownFolderSource {
    HKEY root;
    const char* key;
    const char* value;
};

KnownFolderSource SourceOf(KnownFolder folder) {
    switch (folder) {
        case KnownFolder::ProgramFiles:
            return {HKEY_LOCAL_MACHINE, kCurrentVersionKey, "ProgramFilesDir"};
        case KnownFolder::CommonFiles:
            return {HKEY_LOCAL_MACHINE, kCurrentVersionKey, "CommonFilesDir"};
        case KnownFolder::Documents:
            return {HKEY_CURRENT_USER, kShellFoldersKey, "Personal"};
        case KnownFolder::AppData:
            return {HKEY_CURRENT_USER, kShellFoldersKey, "AppData"};
        case KnownFolder::Desktop:
            return {HKEY_CURRENT_USER, kShellFoldersKey, "Desktop"};
        case KnownFolder::Favorites:
            return {HKEY_CURRENT_USER, kShellFoldersKey, "Favorites"};
        case KnownFolder::Programs:
            return {HKEY_CURRENT_USER, kShellFoldersKey, "Programs"};
        case KnownFolder::StartMenu:
            return {HKEY_CURRENT_USER, kShellFoldersKey, "Start Menu"};
        case KnownFolder::Startup:
            return {HKEY_CURRENT_USER, kShellFoldersKey, "Startup"};
        case KnownFolder::CommonAppData:
            return {HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common AppData"};
        case KnownFolder::CommonDocuments:
            return {HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common Documents"};
        case KnownFolder::CommonDesktop:
            return {HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common Desktop"};
        case KnownFolder::CommonFavorites:
            return {HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common Favorites"};
        case KnownFolder::CommonPrograms:
            return {HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common Programs"};
        case KnownFolder::CommonStartMenu:
            return {HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common Start Menu"};
        case KnownFolder::CommonStartup:
            return {HKEY_LOCAL_MACHINE, kShellFoldersKey, "Common Startup"};
    }
    return {HKEY_CURRENT_USER, kShellFoldersKey, ""};
}

// Winsock for the length of one query.
class WinsockSession {
  public:
    WinsockSession() { ok_ = WSAStartup(MAKEWORD(2, 2), &data_) == 0; }
    ~WinsockSession() {
        if (ok_) WSACleanup();
    }
    WinsockSession(const WinsockSession&) = delete;
    WinsockSession& operator=(const WinsockSession&) = delete;
    bool ok() const { return ok_; }

  private:
    WSADATA data_{};
    bool ok_ = false;
};

}  // namespace

std::string Win32SystemInfo::ProgramPath() {
    char buffer[MAX_PATH + 1] = {};
    DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    return std::string(buffer, n);
}

std::optional<std::string> Win32SystemInfo::Environment(const std::string& name) {
    if (name.empty()) return std::nullopt;
    SetLastError(ERROR_SUCCESS);
    DWORD n = GetEnvironmentVariableA(name.c_str(), nullptr, 0);
    if (n == 0) {
        if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        return std::string();
    }
    std::string value(n, '\0');
    DWORD got = GetEnvironmentVariableA(name.c_str(), value.data(), n);
    value.resize(got < n ? got : 0);
    return value;
}

std::string Win32SystemInfo::ComputerName() {
    char buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD n = sizeof buffer;
    if (!GetComputerNameA(buffer, &n)) return std::string();
    return std::string(buffer, n);
}

std::string Win32SystemInfo::UserName() {
    char buffer[257] = {};
    DWORD n = sizeof buffer;
    if (!GetUserNameA(buffer, &n)) return std::string();
    return std::string(buffer);
}

std::string Win32SystemInfo::TempFolder() {
    return WithoutTrailingBackslash(FromBuffer([](char* b, DWORD n) { return GetTempPathA(n, b); }));
}

std::string Win32SystemInfo::WindowsFolder() {
    return FromBuffer([](char* b, DWORD n) { return static_cast<DWORD>(GetWindowsDirectoryA(b, n)); });
}

std::string Win32SystemInfo::SystemFolder() {
    return FromBuffer([](char* b, DWORD n) { return static_cast<DWORD>(GetSystemDirectoryA(b, n)); });
}

std::string Win32SystemInfo::CurrentFolder() {
    return FromBuffer([](char* b, DWORD n) { return GetCurrentDirectoryA(n, b); });
}

bool Win32SystemInfo::SetCurrentFolder(const std::string& path) {
    return SetCurrentDirectoryA(path.c_str()) != 0;
}

std::string Win32SystemInfo::FullPath(const std::string& path) {
    std::string full =
        FromBuffer([&](char* b, DWORD n) { return GetFullPathNameA(path.c_str(), n, b, nullptr); });
    return full.empty() ? path : full;
}

std::string Win32SystemInfo::KnownFolderPath(KnownFolder folder) {
    KnownFolderSource source = SourceOf(folder);
    return RegistryText(source.root, source.key, source.value);
}

// Read through RtlGetVersion, looked up at run time: the version functions of the Win32 API answer what the
// compatibility settings of the executable let them, which is not the version the machine runs.
OsVersion Win32SystemInfo::OperatingSystem() {
    OsVersion version;
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOEXW*);
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    auto rtlGetVersion = ntdll ? reinterpret_cast<RtlGetVersionFn>(
                                     reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
                               : nullptr;
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!rtlGetVersion || rtlGetVersion(&info) != 0) return version;
    version.ntPlatform = info.dwPlatformId == VER_PLATFORM_WIN32_NT;
    version.major = static_cast<int>(info.dwMajorVersion);
    version.minor = static_cast<int>(info.dwMinorVersion);
    version.build = static_cast<int>(version.ntPlatform ? info.dwBuildNumber : (info.dwBuildNumber & 0xFFFF));
    version.servicePack = Trimmed(Narrow(info.szCSDVersion));
    version.server = info.wProductType != VER_NT_WORKSTATION;
    return version;
}

std::string Win32SystemInfo::InstallLanguage() {
    return RegistryText(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Nls\\Language",
                        "InstallLanguage");
}

std::string Win32SystemInfo::ProgramVersion() {
    std::string path = ProgramPath();
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) return std::string();
    std::vector<char> data(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return std::string();
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || !fixed)
        return std::string();
    return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
           std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
           std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
           std::to_string(LOWORD(fixed->dwFileVersionLS));
}

std::vector<std::string> Win32SystemInfo::HostAddresses() {
    std::vector<std::string> addresses;
    WinsockSession session;
    if (!session.ok()) return addresses;
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) return addresses;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0) return addresses;
    for (addrinfo* a = found; a; a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        auto* in = reinterpret_cast<sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
            std::string dotted = text;
            bool seen = false;
            for (const std::string& s : addresses) seen = seen || s == dotted;
            if (!seen) addresses.push_back(dotted);
        }
    }
    freeaddrinfo(found);
    return addresses;
}

LocalTime Win32SystemInfo::Now() {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    bool leap = (t.wYear % 4 == 0 && t.wYear % 100 != 0) || t.wYear % 400 == 0;
    int yearDay = kDaysBefore[t.wMonth - 1] + t.wDay - 1 + ((leap && t.wMonth > 2) ? 1 : 0);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wDayOfWeek, yearDay};
}

DesktopMetrics Win32SystemInfo::Desktop() {
    DesktopMetrics metrics;
    RECT rect{};
    GetWindowRect(GetDesktopWindow(), &rect);
    metrics.width = rect.right;
    metrics.height = rect.bottom;
    win32::WindowDc screen;
    if (screen.get()) {
        metrics.bitsPerPixel = GetDeviceCaps(screen.get(), BITSPIXEL);
        metrics.refreshRate = GetDeviceCaps(screen.get(), VREFRESH);
    }
    return metrics;
}

}  // namespace tavrix
