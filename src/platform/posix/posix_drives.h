#pragma once

#include "platform/drives.h"

namespace tavrix {

// Linux has folders where Windows has drive letters: a root is any existing folder, its type follows the file
// system it lies on, and its serial is the file system's id. There are no drive letters (so "c:\" is not a
// root), no volume labels a script may read or set, no network drive mappings and no CD tray control through
// this interface: those answer failure.
class PosixDrives : public Drives {
  public:
    int DriveType(const std::string& root) override;
    DriveState Status(const std::string& root) override;
    std::optional<DriveSpace> Space(const std::string& root) override;
    std::optional<std::string> FileSystem(const std::string& root) override;
    std::optional<std::string> Label(const std::string& root) override;
    std::optional<std::uint32_t> Serial(const std::string& root) override;
    bool SetLabel(const std::string& root, const std::string& label) override;
    MapResult MapAdd(const MapRequest& request) override;
    bool MapDelete(const std::string& device) override;
    std::optional<std::string> MapGet(const std::string& device) override;
    bool CdTray(const std::string& drive, const std::string& state) override;
};

}  // namespace tavrix
