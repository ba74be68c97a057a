// A registry for Linux, kept in one text file with the keys and value semantics of the Windows registry:
// five roots, case-insensitive key and value names, typed values, subkeys listed in name order and values in
// the order they were first written. The file is read before and rewritten whole (atomically) after every
// change, so that two programs sharing it see each other's writes.
#pragma once

#include <string>

#include "platform/registry.h"

namespace tavrix {

class PosixRegistry : public Registry {
  public:
    // The store's file; created with its folders on the first write.
    explicit PosixRegistry(std::string filePath);
    // The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config) + "/tavrix/registry".
    static std::string DefaultPath();

    RegistryValue ReadValue(const RegistryKeyPath& key, const std::string& name,
                            std::size_t maxBytes) override;
    bool CreateKey(const RegistryKeyPath& key) override;
    bool WriteValue(const RegistryKeyPath& key, const std::string& name, std::uint32_t type,
                    const std::string& data) override;
    RegDeleteResult DeleteKey(const RegistryKeyPath& key) override;
    RegDeleteResult DeleteValue(const RegistryKeyPath& key, const std::string& name) override;
    RegistryName EnumKey(const RegistryKeyPath& key, std::uint32_t index) override;
    RegistryName EnumValue(const RegistryKeyPath& key, std::uint32_t index) override;

  private:
    std::string filePath_;
};

}  // namespace tavrix
