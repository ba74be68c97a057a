// The process environment, memory figures and the administrator test on Windows.
#include <windows.h>

#include "platform/win32/win32_system_info.h"

namespace tavrix {

namespace {

constexpr UINT kBroadcastTimeoutMs = 15000;

// A service-control-manager handle, closed with its scope.
class ServiceManagerHandle {
  public:
    explicit ServiceManagerHandle(DWORD access) : h_(OpenSCManagerA(nullptr, nullptr, access)) {}
    ~ServiceManagerHandle() {
        if (h_) CloseServiceHandle(h_);
    }
    ServiceManagerHandle(const ServiceManagerHandle&) = delete;
    ServiceManagerHandle& operator=(const ServiceManagerHandle&) = delete;
    SC_HANDLE get() const { return h_; }

  private:
    SC_HANDLE h_;
};

}  // namespace

bool Win32SystemInfo::SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
    if (name.empty() || name.find('=') != std::string::npos) return false;
    return SetEnvironmentVariableA(name.c_str(), value ? value->c_str() : nullptr) != 0;
}

bool Win32SystemInfo::BroadcastEnvironmentChange() {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("Environment"),
                               SMTO_BLOCK, kBroadcastTimeoutMs, &answer) != 0;
}

MemoryStatus Win32SystemInfo::Memory() {
    MemoryStatus status;
    MEMORYSTATUSEX info{};
    info.dwLength = sizeof info;
    if (!GlobalMemoryStatusEx(&info)) return status;
    status.loadPercent = static_cast<int>(info.dwMemoryLoad);
    status.totalPhysical = info.ullTotalPhys;
    status.availablePhysical = info.ullAvailPhys;
    status.totalPageFile = info.ullTotalPageFile;
    status.availablePageFile = info.ullAvailPageFile;
    status.totalVirtual = info.ullTotalVirtual;
    status.availableVirtual = info.ullAvailVirtual;
    return status;
}

// Only an administrator may lock the service database; a lock somebody else holds proves the same right.
bool Win32SystemInfo::IsAdministrator() {
    ServiceManagerHandle manager(SC_MANAGER_LOCK);
    if (!manager.get()) return false;
    if (SC_LOCK lock = LockServiceDatabase(manager.get())) {
        UnlockServiceDatabase(lock);
        return true;
    }
    return GetLastError() == ERROR_SERVICE_DATABASE_LOCKED;
}

}  // namespace tavrix
