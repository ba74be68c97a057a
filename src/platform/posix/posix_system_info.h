#pragma once

#include "platform/system_info.h"

namespace tavrix {

class PosixSystemInfo : public SystemInfo {
  public:
    std::string ProgramPath() override;
    std::optional<std::string> Environment(const std::string& name) override;
    std::string ComputerName() override;
    std::string UserName() override;
    std::string TempFolder() override;
    std::string WindowsFolder() override;
    std::string SystemFolder() override;
    std::string CurrentFolder() override;
    bool SetCurrentFolder(const std::string& path) override;
    std::string FullPath(const std::string& path) override;
    std::string KnownFolderPath(KnownFolder folder) override;
    OsVersion OperatingSystem() override;
    std::string InstallLanguage() override;
    std::string ProgramVersion() override;
    std::vector<std::string> HostAddresses() override;
    LocalTime Now() override;
    DesktopMetrics Desktop() override;
    bool SetEnvironment(const std::string& name, const std::optional<std::string>& value) override;
    bool BroadcastEnvironmentChange() override;
    MemoryStatus Memory() override;
    bool IsAdministrator() override;
};

}  // namespace tavrix
