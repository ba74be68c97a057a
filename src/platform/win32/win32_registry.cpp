#include "platform/win32/win32_registry.h"

#include <windows.h>

#include <vector>

#include "platform/win32/win32_handles.h"

namespace tavrix {

namespace {

// Only opened keys are owned; the predefined roots are never closed.
using RegKey = win32::UniqueRegKey;

HKEY Predefined(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::LocalMachine:
            return HKEY_LOCAL_MACHINE;
        case RegistryRoot::ClassesRoot:
            return HKEY_CLASSES_ROOT;
        case RegistryRoot::CurrentConfig:
            return HKEY_CURRENT_CONFIG;
        case RegistryRoot::CurrentUser:
            return HKEY_CURRENT_USER;
        case RegistryRoot::Users:
            return HKEY_USERS;
    }
    return HKEY_CURRENT_USER;
}

// Opens the key (creating it when asked); on another computer through its remote registry.
bool OpenKey(const RegistryKeyPath& path, REGSAM access, bool create, RegKey& key) {
    RegKey remote;
    HKEY root = Predefined(path.root);
    if (!path.computer.empty()) {
        std::string machine = "\\\\" + path.computer;
        if (RegConnectRegistryA(machine.c_str(), root, remote.out()) != ERROR_SUCCESS) return false;
        root = remote.get();
    }
    if (create) {
        return RegCreateKeyExA(root, path.subkey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                               nullptr, key.out(), nullptr) == ERROR_SUCCESS;
    }
    return RegOpenKeyExA(root, path.subkey.c_str(), 0, access, key.out()) == ERROR_SUCCESS;
}

bool DeleteTree(HKEY parent, const std::string& name) {
    {
        RegKey key;
        if (RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ | KEY_WRITE, key.out()) != ERROR_SUCCESS)
            return false;
        // Children first, always asking for the first one: the indices shift as keys go.
        for (;;) {
            char child[256];
            DWORD length = sizeof child;
            if (RegEnumKeyExA(key.get(), 0, child, &length, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS) {
                break;
            }
            if (!DeleteTree(key.get(), child)) return false;
        }
    }
    return RegDeleteKeyA(parent, name.c_str()) == ERROR_SUCCESS;
}

}  // namespace

RegistryValue Win32Registry::ReadValue(const RegistryKeyPath& path, const std::string& name,
                                       std::size_t maxBytes) {
    RegKey key;
    if (!OpenKey(path, KEY_READ, false, key)) return {};
    DWORD type = 0;
    std::vector<BYTE> buffer(maxBytes + 1);
    DWORD size = static_cast<DWORD>(maxBytes);
    if (RegQueryValueExA(key.get(), name.c_str(), nullptr, &type, buffer.data(), &size) != ERROR_SUCCESS) {
        return {RegStatus::NoItem, 0, {}};
    }
    return {RegStatus::Ok, type, std::string(reinterpret_cast<const char*>(buffer.data()), size)};
}

bool Win32Registry::CreateKey(const RegistryKeyPath& path) {
    RegKey key;
    return OpenKey(path, KEY_WRITE, true, key);
}

bool Win32Registry::WriteValue(const RegistryKeyPath& path, const std::string& name, std::uint32_t type,
                               const std::string& data) {
    RegKey key;
    if (!OpenKey(path, KEY_WRITE, true, key)) return false;
    return RegSetValueExA(key.get(), name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                          static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

RegDeleteResult Win32Registry::DeleteKey(const RegistryKeyPath& path) {
    // A root is not a key that can go away, and emptying one would wipe a user's settings.
    if (path.subkey.empty()) return RegDeleteResult::Failed;
    std::size_t sep = path.subkey.rfind('\\');
    RegistryKeyPath parentPath = path;
    parentPath.subkey = sep == std::string::npos ? std::string() : path.subkey.substr(0, sep);
    std::string name = sep == std::string::npos ? path.subkey : path.subkey.substr(sep + 1);
    {
        RegKey probe;
        if (!OpenKey(path, KEY_READ, false, probe)) return RegDeleteResult::NotFound;
    }
    RegKey parent;
    if (!OpenKey(parentPath, KEY_READ | KEY_WRITE, false, parent)) return RegDeleteResult::Failed;
    return DeleteTree(parent.get(), name) ? RegDeleteResult::Deleted : RegDeleteResult::Failed;
}

RegDeleteResult Win32Registry::DeleteValue(const RegistryKeyPath& path, const std::string& name) {
    RegKey key;
    if (!OpenKey(path, KEY_WRITE, false, key)) return RegDeleteResult::NotFound;
    LONG status = RegDeleteValueA(key.get(), name.c_str());
    if (status == ERROR_SUCCESS) return RegDeleteResult::Deleted;
    return status == ERROR_FILE_NOT_FOUND ? RegDeleteResult::NotFound : RegDeleteResult::Failed;
}

RegistryName Win32Registry::EnumKey(const RegistryKeyPath& path, std::uint32_t index) {
    RegKey key;
    if (!OpenKey(path, KEY_READ, false, key)) return {};
    char name[256];
    DWORD length = sizeof name;
    if (RegEnumKeyExA(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        return {RegStatus::NoItem, {}};
    }
    return {RegStatus::Ok, std::string(name, length)};
}

RegistryName Win32Registry::EnumValue(const RegistryKeyPath& path, std::uint32_t index) {
    RegKey key;
    if (!OpenKey(path, KEY_READ, false, key)) return {};
    std::vector<char> name(16384);
    DWORD length = static_cast<DWORD>(name.size());
    if (RegEnumValueA(key.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS) {
        return {RegStatus::NoItem, {}};
    }
    return {RegStatus::Ok, std::string(name.data(), length)};
}

}  // namespace tavrix
