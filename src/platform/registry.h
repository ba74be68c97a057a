// The registry as scripts see it: keys under five roots, named values of a few types. Value names and key
// names compare without regard to ASCII case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix {

enum class RegistryRoot { LocalMachine, ClassesRoot, CurrentConfig, CurrentUser, Users };

// Value types, with the numbers Windows gives them.
namespace regtype {
inline constexpr std::uint32_t kSz = 1;
inline constexpr std::uint32_t kExpandSz = 2;
inline constexpr std::uint32_t kBinary = 3;
inline constexpr std::uint32_t kDword = 4;
inline constexpr std::uint32_t kMultiSz = 7;
}  // namespace regtype

// A key: on this computer when `computer` is empty, else on the named one.
struct RegistryKeyPath {
    std::string computer;
    RegistryRoot root = RegistryRoot::CurrentUser;
    std::string subkey;  // backslash-separated, no leading or trailing backslash; empty is the root itself
};

enum class RegStatus { Ok, NoKey, NoItem };

// A value's raw bytes as stored (texts with their terminator, DWORDs as four little-endian bytes).
struct RegistryValue {
    RegStatus status = RegStatus::NoKey;
    std::uint32_t type = 0;
    std::string data;
};

struct RegistryName {
    RegStatus status = RegStatus::NoKey;
    std::string name;
};

enum class RegDeleteResult { Deleted, NotFound, Failed };

class Registry {
  public:
    virtual ~Registry() = default;

    // NoKey when the key cannot be opened for reading, NoItem when it has no such value (or it is larger
    // than `maxBytes`, which a reader's fixed buffer could not take).
    virtual RegistryValue ReadValue(const RegistryKeyPath& key, const std::string& name,
                                    std::size_t maxBytes) = 0;
    // Creates the key and every missing level.
    virtual bool CreateKey(const RegistryKeyPath& key) = 0;
    // Creates the key when needed and stores the value.
    virtual bool WriteValue(const RegistryKeyPath& key, const std::string& name, std::uint32_t type,
                            const std::string& data) = 0;
    // The key with all its subkeys; NotFound when it cannot be opened.
    virtual RegDeleteResult DeleteKey(const RegistryKeyPath& key) = 0;
    virtual RegDeleteResult DeleteValue(const RegistryKeyPath& key, const std::string& name) = 0;
    // The name of subkey or value number `index` (0-based), in the registry's own order.
    virtual RegistryName EnumKey(const RegistryKeyPath& key, std::uint32_t index) = 0;
    virtual RegistryName EnumValue(const RegistryKeyPath& key, std::uint32_t index) = 0;
};

}  // namespace tavrix
