#pragma once

#include "platform/registry.h"

namespace tavrix {

class Win32Registry : public Registry {
  public:
    RegistryValue ReadValue(const RegistryKeyPath& key, const std::string& name,
                            std::size_t maxBytes) override;
    bool CreateKey(const RegistryKeyPath& key) override;
    bool WriteValue(const RegistryKeyPath& key, const std::string& name, std::uint32_t type,
                    const std::string& data) override;
    RegDeleteResult DeleteKey(const RegistryKeyPath& key) override;
    RegDeleteResult DeleteValue(const RegistryKeyPath& key, const std::string& name) override;
    RegistryName EnumKey(const RegistryKeyPath& key, std::uint32_t index) override;
    RegistryName EnumValue(const RegistryKeyPath& key, std::uint32_t index) override;
};

}  // namespace tavrix
