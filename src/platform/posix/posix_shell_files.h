#pragma once

#include "platform/shell_files.h"

namespace tavrix {

// Folders are real. Linux has no recycle bin of its own, no 8.3 names, no version records and no ".lnk"
// shortcuts: those operations answer failure (a path is its own short and long name when it exists).
class PosixShellFiles : public ShellFiles {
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
