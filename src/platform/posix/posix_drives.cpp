#include "platform/posix/posix_drives.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/posix/posix_files.h"

namespace tavrix {

namespace {

// Magic numbers of the file systems whose kind a drive type can tell.
constexpr long kTmpfs = 0x01021994;
constexpr long kRamfs = 0x858458f6;
constexpr long kNfs = 0x6969;
constexpr long kSmb = 0x517B;
constexpr long kSmb2 = static_cast<long>(0xFE534D42);
constexpr long kCifs = static_cast<long>(0xFF534D42);
constexpr long kIso9660 = 0x9660;
constexpr long kUdf = 0x15013346;
// What a network mapping answers: the request is not supported here.
constexpr std::uint32_t kNotSupported = 50;

std::string Native(const std::string& root) {
    std::string path = ToPosixPath(root);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::optional<long> FileSystemMagic(const std::string& path) {
    struct statfs fs {};
    if (::statfs(path.c_str(), &fs) != 0) return std::nullopt;
    return static_cast<long>(fs.f_type);
}

// /proc/self/mounts escapes blanks and backslashes as octal.
std::string UnescapeMount(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size()) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 3).c_str(), nullptr, 8));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

int PosixDrives::DriveType(const std::string& root) {
    std::string path = Native(root);
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return drivetype::kNoRootDir;
    std::optional<long> magic = FileSystemMagic(path);
    if (!magic) return drivetype::kUnknown;
    switch (*magic) {
        case kTmpfs:
        case kRamfs:
            return drivetype::kRamDisk;
        case kNfs:
        case kSmb:
        case kSmb2:
        case kCifs:
            return drivetype::kRemote;
        case kIso9660:
        case kUdf:
            return drivetype::kCdrom;
        default:
            return drivetype::kFixed;
    }
}

DriveState PosixDrives::Status(const std::string& root) {
    struct statvfs vfs {};
    std::string path = Native(root);
    if (!path.empty() && ::statvfs(path.c_str(), &vfs) == 0) return DriveState::Ready;
    switch (path.empty() ? ENOENT : errno) {
        case ENOENT:
        case ENOTDIR:
            return DriveState::Invalid;
        case EROFS:
            return DriveState::ReadOnly;
        case EIO:
        case ENOMEDIUM:
            return DriveState::NotReady;
        default:
            return DriveState::Unknown;
    }
}

std::optional<DriveSpace> PosixDrives::Space(const std::string& root) {
    struct statvfs vfs {};
    if (::statvfs(Native(root).c_str(), &vfs) != 0) return std::nullopt;
    return DriveSpace{std::uint64_t(vfs.f_blocks) * vfs.f_frsize, std::uint64_t(vfs.f_bavail) * vfs.f_frsize};
}

std::optional<std::string> PosixDrives::FileSystem(const std::string& root) {
    char resolved[PATH_MAX];
    if (!::realpath(Native(root).c_str(), resolved)) return std::nullopt;
    std::string path = resolved;
    std::ifstream mounts("/proc/self/mounts");
    std::string line, best, bestType;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        if (!(fields >> device >> mountPoint >> type)) continue;
        mountPoint = UnescapeMount(mountPoint);
        bool inside = path == mountPoint || mountPoint == "/" ||
                      (path.compare(0, mountPoint.size(), mountPoint) == 0 && path[mountPoint.size()] == '/');
        // The last of equally long mount points is the one on top.
        if (inside && mountPoint.size() >= best.size()) {
            best = mountPoint;
            bestType = type;
        }
    }
    if (bestType.empty()) return std::nullopt;
    return bestType;
}

std::optional<std::string> PosixDrives::Label(const std::string&) {
    return std::nullopt;
}

std::optional<std::uint32_t> PosixDrives::Serial(const std::string& root) {
    struct statvfs vfs {};
    if (::statvfs(Native(root).c_str(), &vfs) != 0) return std::nullopt;
    return static_cast<std::uint32_t>(vfs.f_fsid & 0xffffffffu);
}

bool PosixDrives::SetLabel(const std::string&, const std::string&) {
    return false;
}

MapResult PosixDrives::MapAdd(const MapRequest&) {
    return MapResult{kNotSupported, {}};
}

bool PosixDrives::MapDelete(const std::string&) {
    return false;
}

std::optional<std::string> PosixDrives::MapGet(const std::string&) {
    return std::nullopt;
}

bool PosixDrives::CdTray(const std::string&, const std::string&) {
    return false;
}

}  // namespace tavrix
