// The process environment, memory figures and the administrator test on POSIX systems.
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/posix/posix_system_info.h"

namespace tavrix {

namespace {

// The user address space of a 64-bit process when no limit narrows it.
constexpr std::uint64_t kDefaultAddressSpace = std::uint64_t{1} << 47;

// A "Name:   123 kB" line of /proc/meminfo, in bytes; nullopt when the field is absent.
std::optional<std::uint64_t> MemInfoField(const std::string& field) {
    std::ifstream in("/proc/meminfo");
    std::string name;
    std::uint64_t kib = 0;
    std::string unit;
    while (in >> name >> kib) {
        std::getline(in, unit);
        if (name == field + ":") return kib * 1024;
    }
    return std::nullopt;
}

std::uint64_t ProcessVirtualSize() {
    std::ifstream in("/proc/self/statm");
    std::uint64_t pages = 0;
    if (!(in >> pages)) return 0;
    long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages * static_cast<std::uint64_t>(pageSize > 0 ? pageSize : 4096);
}

}  // namespace

bool PosixSystemInfo::SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
    if (name.empty() || name.find('=') != std::string::npos) return false;
    if (!value) return ::unsetenv(name.c_str()) == 0;
    return ::setenv(name.c_str(), value->c_str(), 1) == 0;
}

// No desktop programs listen for environment changes here; there is nobody to tell.
bool PosixSystemInfo::BroadcastEnvironmentChange() {
    return true;
}

MemoryStatus PosixSystemInfo::Memory() {
    MemoryStatus status;
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) return status;
    const std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    status.totalPhysical = info.totalram * unit;
    status.availablePhysical = MemInfoField("MemAvailable").value_or((info.freeram + info.bufferram) * unit);
    if (status.availablePhysical > status.totalPhysical) status.availablePhysical = status.totalPhysical;
    // Like the commit limit of a page file: memory plus swap.
    status.totalPageFile = status.totalPhysical + info.totalswap * unit;
    status.availablePageFile = status.availablePhysical + info.freeswap * unit;
    if (status.totalPhysical > 0) {
        status.loadPercent =
            static_cast<int>((status.totalPhysical - status.availablePhysical) * 100 / status.totalPhysical);
    }
    rlimit limit{};
    status.totalVirtual = kDefaultAddressSpace;
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        status.totalVirtual = static_cast<std::uint64_t>(limit.rlim_cur);
    }
    std::uint64_t used = ProcessVirtualSize();
    status.availableVirtual = used < status.totalVirtual ? status.totalVirtual - used : 0;
    return status;
}

bool PosixSystemInfo::IsAdministrator() {
    return ::geteuid() == 0;
}

}  // namespace tavrix
