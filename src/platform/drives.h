// Drives and volumes as scripts see them. Every query takes a root path that ends in a backslash ("c:\",
// "\\server\share\"); the backends keep the system's critical-error dialogs out of the way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix {

// Drive types, with the numbers Windows gives them.
namespace drivetype {
inline constexpr int kUnknown = 0;
inline constexpr int kNoRootDir = 1;
inline constexpr int kRemovable = 2;
inline constexpr int kFixed = 3;
inline constexpr int kRemote = 4;
inline constexpr int kCdrom = 5;
inline constexpr int kRamDisk = 6;
}  // namespace drivetype

enum class DriveState { Ready, Invalid, ReadOnly, NotReady, Unknown };

struct DriveSpace {
    std::uint64_t totalBytes = 0;
    std::uint64_t freeBytes = 0;  // available to this user
};

// The outcome of connecting a network share: 0 on success, else the system's error code; `device` is the
// device the system chose when it was asked to choose one.
struct MapResult {
    std::uint32_t error = 0;
    std::string device;
};

struct MapRequest {
    std::string device;  // "" lets the system choose
    std::string share;
    std::uint32_t flags = 0;
    bool printer = false;
    bool withUser = false;
    std::string user;
    bool withPassword = false;
    std::string password;
};

class Drives {
  public:
    virtual ~Drives() = default;
    virtual int DriveType(const std::string& root) = 0;
    // Ready when the free-space query works; otherwise the reason it does not.
    virtual DriveState Status(const std::string& root) = 0;
    virtual std::optional<DriveSpace> Space(const std::string& root) = 0;
    virtual std::optional<std::string> FileSystem(const std::string& root) = 0;
    virtual std::optional<std::string> Label(const std::string& root) = 0;
    virtual std::optional<std::uint32_t> Serial(const std::string& root) = 0;
    virtual bool SetLabel(const std::string& root, const std::string& label) = 0;

    virtual MapResult MapAdd(const MapRequest& request) = 0;
    virtual bool MapDelete(const std::string& device) = 0;
    virtual std::optional<std::string> MapGet(const std::string& device) = 0;
    // Opens or closes the tray of a CD drive ("d:"); state is "open" or "closed".
    virtual bool CdTray(const std::string& drive, const std::string& state) = 0;
};

}  // namespace tavrix
