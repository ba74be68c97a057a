#include "platform/win32/win32_drives.h"

#include <windows.h>

#include <mmsystem.h>
#include <winnetwk.h>

namespace tavrix {

namespace {

// An empty floppy or CD drive would otherwise ask the user to insert a disk.
class NoCriticalErrorBoxes {
  public:
    NoCriticalErrorBoxes() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~NoCriticalErrorBoxes() { SetErrorMode(previous_); }
    NoCriticalErrorBoxes(const NoCriticalErrorBoxes&) = delete;
    NoCriticalErrorBoxes& operator=(const NoCriticalErrorBoxes&) = delete;

  private:
    UINT previous_;
};

struct VolumeFacts {
    std::string label;
    std::string fileSystem;
    DWORD serial = 0;
};

std::optional<VolumeFacts> Volume(const std::string& root) {
    NoCriticalErrorBoxes quiet;
    char label[MAX_PATH + 1] = {};
    char fileSystem[MAX_PATH + 1] = {};
    DWORD serial = 0, maxComponent = 0, flags = 0;
    if (!GetVolumeInformationA(root.c_str(), label, sizeof label, &serial, &maxComponent, &flags, fileSystem,
                               sizeof fileSystem)) {
        return std::nullopt;
    }
    return VolumeFacts{label, fileSystem, serial};
}

bool Mci(const std::string& command) {
    return mciSendStringA(command.c_str(), nullptr, 0, nullptr) == 0;
}

}  // namespace

int Win32Drives::DriveType(const std::string& root) {
    NoCriticalErrorBoxes quiet;
    return static_cast<int>(GetDriveTypeA(root.c_str()));
}

DriveState Win32Drives::Status(const std::string& root) {
    NoCriticalErrorBoxes quiet;
    ULARGE_INTEGER available{}, total{}, free{};
    if (GetDiskFreeSpaceExA(root.c_str(), &available, &total, &free)) return DriveState::Ready;
    switch (GetLastError()) {
        case ERROR_PATH_NOT_FOUND:
            return DriveState::Invalid;
        case ERROR_WRITE_PROTECT:
            return DriveState::ReadOnly;
        case ERROR_NOT_READY:
            return DriveState::NotReady;
        default:
            return DriveState::Unknown;
    }
}

std::optional<DriveSpace> Win32Drives::Space(const std::string& root) {
    NoCriticalErrorBoxes quiet;
    ULARGE_INTEGER available{}, total{}, free{};
    if (!GetDiskFreeSpaceExA(root.c_str(), &available, &total, &free)) return std::nullopt;
    return DriveSpace{total.QuadPart, available.QuadPart};
}

std::optional<std::string> Win32Drives::FileSystem(const std::string& root) {
    std::optional<VolumeFacts> facts = Volume(root);
    if (!facts) return std::nullopt;
    return facts->fileSystem;
}

std::optional<std::string> Win32Drives::Label(const std::string& root) {
    std::optional<VolumeFacts> facts = Volume(root);
    if (!facts) return std::nullopt;
    return facts->label;
}

std::optional<std::uint32_t> Win32Drives::Serial(const std::string& root) {
    std::optional<VolumeFacts> facts = Volume(root);
    if (!facts) return std::nullopt;
    return facts->serial;
}

bool Win32Drives::SetLabel(const std::string& root, const std::string& label) {
    NoCriticalErrorBoxes quiet;
    return SetVolumeLabelA(root.c_str(), label.c_str()) != 0;
}

MapResult Win32Drives::MapAdd(const MapRequest& request) {
    NETRESOURCEA resource{};
    resource.dwType = request.printer ? RESOURCETYPE_PRINT : RESOURCETYPE_DISK;
    std::string device = request.device;
    std::string share = request.share;
    resource.lpLocalName = device.empty() ? nullptr : device.data();
    resource.lpRemoteName = share.data();
    char chosen[MAX_PATH + 1] = {};
    DWORD chosenSize = sizeof chosen;
    DWORD result = 0;
    DWORD error = WNetUseConnectionA(
        nullptr, &resource, request.withPassword ? request.password.c_str() : nullptr,
        request.withUser ? request.user.c_str() : nullptr, request.flags, chosen, &chosenSize, &result);
    return MapResult{error, error == NO_ERROR ? std::string(chosen) : std::string()};
}

bool Win32Drives::MapDelete(const std::string& device) {
    return WNetCancelConnection2A(device.c_str(), CONNECT_UPDATE_PROFILE, TRUE) == NO_ERROR;
}

std::optional<std::string> Win32Drives::MapGet(const std::string& device) {
    char remote[MAX_PATH + 1] = {};
    DWORD size = sizeof remote;
    if (WNetGetConnectionA(device.c_str(), remote, &size) != NO_ERROR) return std::nullopt;
    return std::string(remote);
}

bool Win32Drives::CdTray(const std::string& drive, const std::string& state) {
    if (DriveType(drive + "\\") != DRIVE_CDROM) return false;
    if (!Mci("open " + drive + " type cdaudio alias cd wait")) return false;
    bool ok = Mci("set cd door " + state + " wait");
    Mci("close cd wait");
    return ok;
}

}  // namespace tavrix
