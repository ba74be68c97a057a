// Facts about the running program and its machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {

// The shell folders scripts name through macros: the user's own and the ones common to all users.
enum class KnownFolder {
    ProgramFiles,
    CommonFiles,
    Documents,
    AppData,
    Desktop,
    Favorites,
    Programs,
    StartMenu,
    Startup,
    CommonAppData,
    CommonDocuments,
    CommonDesktop,
    CommonFavorites,
    CommonPrograms,
    CommonStartMenu,
    CommonStartup,
};

// The operating system as the version functions report it (the real version, not a compatibility one).
struct OsVersion {
    bool ntPlatform = true;  // false on the 9x platform
    bool posixHost = false;  // not Windows at all; the NT code paths apply
    bool server = false;     // a server edition
    int major = 0;
    int minor = 0;
    int build = 0;
    std::string servicePack;  // without surrounding spaces
};

struct LocalTime {
    int year = 0;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  // 0 = Sunday
    int yearDay = 0;  // 0-365
};

// The machine's memory as the memory-status query reports it, sizes in bytes.
struct MemoryStatus {
    int loadPercent = 0;
    std::uint64_t totalPhysical = 0;
    std::uint64_t availablePhysical = 0;
    std::uint64_t totalPageFile = 0;
    std::uint64_t availablePageFile = 0;
    std::uint64_t totalVirtual = 0;
    std::uint64_t availableVirtual = 0;
};

struct DesktopMetrics {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshRate = 0;
};

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    // Full path of the running executable.
    virtual std::string ProgramPath() = 0;

    // An environment variable; nullopt when it is not set.
    virtual std::optional<std::string> Environment(const std::string& name) = 0;
    virtual std::string ComputerName() = 0;
    virtual std::string UserName() = 0;
    // The folder for temporary files, without a trailing separator.
    virtual std::string TempFolder() = 0;
    virtual std::string WindowsFolder() = 0;
    virtual std::string SystemFolder() = 0;
    virtual std::string CurrentFolder() = 0;
    virtual bool SetCurrentFolder(const std::string& path) = 0;
    // `path` made absolute against the current folder, "." and ".." resolved.
    virtual std::string FullPath(const std::string& path) = 0;
    // The folder's path, or empty when the system does not record it.
    virtual std::string KnownFolderPath(KnownFolder folder) = 0;
    virtual OsVersion OperatingSystem() = 0;
    // The installation language as four hexadecimal digits ("0409"); empty when unknown.
    virtual std::string InstallLanguage() = 0;
    // The program's own file version "a.b.c.d"; empty when it has none.
    virtual std::string ProgramVersion() = 0;
    // The IPv4 addresses of the computer's host name, dotted.
    virtual std::vector<std::string> HostAddresses() = 0;
    virtual LocalTime Now() = 0;
    virtual DesktopMetrics Desktop() = 0;

    // Sets an environment variable of this process, or removes it when `value` is nullopt; false when the
    // system refuses the name or the value.
    virtual bool SetEnvironment(const std::string& name, const std::optional<std::string>& value) = 0;
    // Tells the other programs of the desktop that the environment changed; false when that failed.
    virtual bool BroadcastEnvironmentChange() = 0;
    virtual MemoryStatus Memory() = 0;
    // Whether the program runs with administrator rights.
    virtual bool IsAdministrator() = 0;
};

}  // namespace tavrix
