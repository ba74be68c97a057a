#include "platform/posix/posix_shell_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "platform/posix/posix_files.h"

namespace tavrix {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// The names in a folder other than "." and ".."; nullopt when it cannot be read.
std::optional<std::vector<std::string>> Children(const std::string& folder) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    return names;
}

bool IsRealFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Links are removed, never followed: removing a tree never reaches outside it.
bool RemoveNative(const std::string& path) {
    if (!IsRealFolder(path)) return ::unlink(path.c_str()) == 0;
    std::optional<std::vector<std::string>> names = Children(path);
    if (!names) return false;
    bool ok = true;
    for (const std::string& name : *names) ok = RemoveNative(path + "/" + name) && ok;
    return ::rmdir(path.c_str()) == 0 && ok;
}

bool CopyNative(const std::string& from, const std::string& to, PosixFiles& files) {
    std::optional<std::vector<std::string>> names = Children(from);
    if (!names) return false;
    bool ok = true;
    for (const std::string& name : *names) {
        std::string source = from + "/" + name;
        std::string target = to + "/" + name;
        if (IsRealFolder(source)) {
            if (!IsRealFolder(target) && ::mkdir(target.c_str(), 0777) != 0) {
                ok = false;
                continue;
            }
            ok = CopyNative(source, target, files) && ok;
        } else {
            ok = files.Copy(source, target) && ok;
        }
    }
    return ok;
}

bool MergeNative(const std::string& from, const std::string& to) {
    std::optional<std::vector<std::string>> names = Children(from);
    if (!names) return false;
    bool ok = true;
    for (const std::string& name : *names) {
        std::string source = from + "/" + name;
        std::string target = to + "/" + name;
        if (IsRealFolder(source) && IsRealFolder(target)) {
            ok = MergeNative(source, target) && ok;
        } else if (IsRealFolder(target)) {
            ok = false;  // a file never replaces a folder
        } else {
            ok = ::rename(source.c_str(), target.c_str()) == 0 && ok;
        }
    }
    return ok && ::rmdir(from.c_str()) == 0;
}

}  // namespace

bool PosixShellFiles::RemoveTree(const std::string& path) {
    std::string native = ToPosixPath(path);
    return IsRealFolder(native) && RemoveNative(native);
}

bool PosixShellFiles::CopyTree(const std::string& from, const std::string& to) {
    PosixFiles files;
    std::string target = ToPosixPath(to);
    return IsRealFolder(target) && CopyNative(ToPosixPath(from), target, files);
}

bool PosixShellFiles::MoveTree(const std::string& from, const std::string& to) {
    std::string source = ToPosixPath(from);
    std::string target = ToPosixPath(to);
    if (!IsRealFolder(source)) return false;
    if (!IsRealFolder(target)) return ::rename(source.c_str(), target.c_str()) == 0;
    return MergeNative(source, target);
}

// The desktop trash of Linux belongs to the file manager, not to a script: no recycle bin here.
bool PosixShellFiles::Recycle(const std::string&) {
    return false;
}

bool PosixShellFiles::EmptyRecycleBin(const std::string&) {
    return false;
}

std::optional<std::string> PosixShellFiles::ShortName(const std::string& path) {
    return LongName(path);
}

std::optional<std::string> PosixShellFiles::LongName(const std::string& path) {
    struct stat st {};
    if (::stat(ToPosixPath(path).c_str(), &st) != 0) return std::nullopt;
    return path;
}

std::optional<std::array<std::uint16_t, 4>> PosixShellFiles::FileVersion(const std::string&) {
    return std::nullopt;
}

bool PosixShellFiles::CreateShortcut(const std::string&, const ShortcutInfo&) {
    return false;
}

std::optional<ShortcutInfo> PosixShellFiles::ReadShortcut(const std::string&) {
    return std::nullopt;
}

}  // namespace tavrix
