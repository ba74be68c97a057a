#pragma once

#include "platform/shell_files.h"

namespace tavrix {

class Win32ShellFiles : public ShellFiles {
  public:
    bool RemoveTree(const std::string& path) override;
    bool CopyTree(const std::string& from, const std::string& to) override;
    bool MoveTree(const std::string& from, const std::string& to) override;
    bool Recycle(const std::string& pattern) override;
    bool EmptyRecycleBin(const std::string& root) override;
    std::optional<std::string> ShortName(const std::string& path) override;
    std::optional<std::string> LongName(const std::string& path) override;
    std::optional<std::array<std::uint16_t, 4>> FileVersion(const std::string& path) override;
    bool CreateShortcut(const std::string& link, const ShortcutInfo& info) override;
    std::optional<ShortcutInfo> ReadShortcut(const std::string& link) override;
};

}  // namespace tavrix
