#include "platform/posix/posix_system_info.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/posix/posix_files.h"

namespace tavrix {

namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string PosixSystemInfo::ProgramPath() {
    std::vector<char> buffer(4096);
    ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return std::string();
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::optional<std::string> PosixSystemInfo::Environment(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string PosixSystemInfo::ComputerName() {
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0) return std::string();
    return buffer;
}

std::string PosixSystemInfo::UserName() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER")) return user;
    return std::string();
}

std::string PosixSystemInfo::TempFolder() {
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) return WithoutTrailingSlash(tmp);
    return "/tmp";
}

// The nearest equivalents of the Windows and system folders on a POSIX machine.
std::string PosixSystemInfo::WindowsFolder() {
    return "/usr";
}
std::string PosixSystemInfo::SystemFolder() {
    return "/usr/bin";
}

std::string PosixSystemInfo::CurrentFolder() {
    std::error_code ec;
    std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? std::string() : cwd.string();
}

bool PosixSystemInfo::SetCurrentFolder(const std::string& path) {
    return ::chdir(ToPosixPath(path).c_str()) == 0;
}

std::string PosixSystemInfo::FullPath(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(ToPosixPath(path), ec);
    if (ec) return path;
    return WithoutTrailingSlash(full.lexically_normal().string());
}

std::string PosixSystemInfo::KnownFolderPath(KnownFolder folder) {
    const std::string home = HomeFolder();
    switch (folder) {
        case KnownFolder::ProgramFiles:
            return "/opt";
        case KnownFolder::CommonFiles:
            return "/usr/share";
        case KnownFolder::Documents:
            return home + "/Documents";
        case KnownFolder::AppData:
            return home + "/.config";
        case KnownFolder::Desktop:
            return home + "/Desktop";
        case KnownFolder::Favorites:
            return home + "/Favorites";
        case KnownFolder::Programs:
            return home + "/.local/share/applications";
        case KnownFolder::StartMenu:
            return home + "/.local/share/applications";
        case KnownFolder::Startup:
            return home + "/.config/autostart";
        case KnownFolder::CommonAppData:
            return "/etc/xdg";
        case KnownFolder::CommonDocuments:
            return "/usr/share/doc";
        case KnownFolder::CommonPrograms:
        case KnownFolder::CommonStartMenu:
            return "/usr/share/applications";
        case KnownFolder::CommonStartup:
            return "/etc/xdg/autostart";
        case KnownFolder::CommonDesktop:
        case KnownFolder::CommonFavorites:
            return std::string();
    }
    return std::string();
}

OsVersion PosixSystemInfo::OperatingSystem() {
    OsVersion version;
    version.posixHost = true;
    utsname names{};
    if (::uname(&names) == 0) {
        std::string release = names.release;
        version.major = std::atoi(release.c_str());
        std::size_t dot = release.find('.');
        if (dot != std::string::npos) version.minor = std::atoi(release.c_str() + dot + 1);
    }
    return version;
}

std::string PosixSystemInfo::InstallLanguage() {
    return "0409";
}

std::string PosixSystemInfo::ProgramVersion() {
    return std::string();
}

std::vector<std::string> PosixSystemInfo::HostAddresses() {
    std::vector<std::string> addresses;
    std::string host = ComputerName();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
    for (addrinfo* a = found; a; a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
            std::string dotted = text;
            bool seen = false;
            for (const std::string& s : addresses) seen = seen || s == dotted;
            if (!seen) addresses.push_back(dotted);
        }
    }
    ::freeaddrinfo(found);
    return addresses;
}

LocalTime PosixSystemInfo::Now() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::localtime_r(&now, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday, parts.tm_yday};
}

// The simulated screen the desktop families of this build show.
DesktopMetrics PosixSystemInfo::Desktop() {
    return {1024, 768, 32, 60};
}

}  // namespace tavrix
