// The file operations of the desktop shell: whole folders, the recycle bin, shortcuts, and the names and
// version records Windows keeps for files. Paths are bytes; a backslash is a directory separator everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tavrix {

// What a shortcut (a ".lnk" file) holds.
struct ShortcutInfo {
    std::string target;
    std::string workDir;
    std::string arguments;
    std::string description;
    std::string iconFile;
    int iconIndex = 0;
    int showState = 1;         // SW_SHOWNORMAL and friends
    std::uint16_t hotkey = 0;  // virtual key in the low byte, HOTKEYF_* flags in the high byte; 0 none
};

class ShellFiles {
  public:
    virtual ~ShellFiles() = default;

    // A folder with everything in it, silently.
    virtual bool RemoveTree(const std::string& path) = 0;
    // Everything inside `from` into the existing folder `to`, creating subfolders and replacing files.
    virtual bool CopyTree(const std::string& from, const std::string& to) = 0;
    // The folder `from` becomes `to` on the same volume; when `to` exists, the contents are merged into it
    // (replacing files) and `from` disappears.
    virtual bool MoveTree(const std::string& from, const std::string& to) = 0;
    // The files matching a pattern to the recycle bin, silently.
    virtual bool Recycle(const std::string& pattern) = 0;
    // The recycle bin of one drive root ("c:\"), or of all drives when `root` is empty.
    virtual bool EmptyRecycleBin(const std::string& root) = 0;

    // The 8.3 form and the long form of an existing path.
    virtual std::optional<std::string> ShortName(const std::string& path) = 0;
    virtual std::optional<std::string> LongName(const std::string& path) = 0;
    // The fixed file version's four parts, most significant first; nullopt when the file has none.
    virtual std::optional<std::array<std::uint16_t, 4>> FileVersion(const std::string& path) = 0;

    virtual bool CreateShortcut(const std::string& link, const ShortcutInfo& info) = 0;
    virtual std::optional<ShortcutInfo> ReadShortcut(const std::string& link) = 0;
};

}  // namespace tavrix
