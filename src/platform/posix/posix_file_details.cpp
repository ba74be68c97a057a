// Searches, attributes, times and renames of the POSIX file system, in the terms the script built-ins use.
// Linux knows fewer attributes than Windows: read-only maps to the owner's write permission, hidden to a name
// starting with a dot, directory to the file type; archive, system, temporary, offline and compressed have no
// counterpart, are never reported and are ignored when set. A file's creation time is read where the file
// system records it (statx) and cannot be set at all, so setting it fails.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <deque>

#include "platform/path.h"
#include "platform/posix/posix_files.h"

namespace tavrix {

namespace {

bool IsDotName(const std::string& name) {
    return !name.empty() && name[0] == '.' && name != "." && name != "..";
}

std::uint32_t AttributesOf(const struct stat& st, const std::string& name) {
    std::uint32_t bits = 0;
    if (S_ISDIR(st.st_mode)) {
        bits |= attrib::kDirectory;
    } else if ((st.st_mode & S_IWUSR) == 0) {
        bits |= attrib::kReadOnly;
    }
    if (IsDotName(name)) bits |= attrib::kHidden;
    return bits == 0 ? attrib::kNormal : bits;
}

// The name part of a path, as Windows would name the entry (a trailing separator ignored).
std::string EntryName(const std::string& path) {
    return FileNameOf(WithoutTrailingSeparator(path));
}

class PosixFileSearch : public FileSearch {
  public:
    explicit PosixFileSearch(std::deque<FoundFile> found) : found_(std::move(found)) {}
    std::optional<FoundFile> Next() override {
        if (found_.empty()) return std::nullopt;
        FoundFile next = std::move(found_.front());
        found_.pop_front();
        return next;
    }

  private:
    // Collected up front: a folder changed during the search neither repeats nor skips names.
    std::deque<FoundFile> found_;
};

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

std::time_t ToTimeT(const FileStamp& stamp) {
    std::tm tm{};
    tm.tm_year = stamp.year - 1900;
    tm.tm_mon = stamp.month - 1;
    tm.tm_mday = stamp.day;
    tm.tm_hour = stamp.hour;
    tm.tm_min = stamp.minute;
    tm.tm_sec = stamp.second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

FileStamp ToStamp(std::time_t t) {
    std::tm tm{};
    ::localtime_r(&t, &tm);
    return FileStamp{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The device of a path, or of its nearest existing folder when the path does not exist yet.
std::optional<dev_t> DeviceOf(std::string path) {
    for (int depth = 0; depth < 256; ++depth) {
        struct stat st {};
        if (::stat(path.empty() ? "." : path.c_str(), &st) == 0) return st.st_dev;
        if (path.empty()) return std::nullopt;
        std::string parent = FolderOf(WithoutTrailingSeparator(path));
        if (parent == path) return std::nullopt;
        path = parent.empty() && path[0] == '/' ? std::string("/") : parent;
    }
    return std::nullopt;
}

}  // namespace

bool SearchPatternMatch(const std::string& pattern, const std::string& name) {
    if (WildcardMatch(pattern, name)) return true;
    return pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
           name.find('.') == std::string::npos && WildcardMatch(pattern.substr(0, pattern.size() - 2), name);
}

std::unique_ptr<FileStream> PosixFiles::OpenStream(const std::string& path, StreamMode mode) {
    // Linux would open a folder for reading; Windows does not, and a script reading one gets nothing sane.
    if (IsDirectory(path)) return nullptr;
    return FileStream::Open(ToPosixPath(path), mode);
}

std::unique_ptr<FileSearch> PosixFiles::Find(const std::string& pattern) {
    std::string native = ToPosixPath(pattern);
    std::string namePattern = FileNameOf(native);
    if (namePattern.empty()) return nullptr;
    std::string folder = FolderOf(native);
    if (folder.empty()) folder.assign(1, native[0] == '/' ? '/' : '.');
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) return nullptr;
    std::deque<FoundFile> found;
    while (dirent* entry = ::readdir(dir.get())) {
        std::string name = entry->d_name;
        if (!SearchPatternMatch(namePattern, name)) continue;
        std::string path = folder + "/" + name;
        struct stat st {};
        // A dangling link is still an entry of the folder.
        if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) continue;
        std::uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
        found.push_back({name, AttributesOf(st, name), size});
    }
    if (found.empty()) return nullptr;
    return std::make_unique<PosixFileSearch>(std::move(found));
}

std::optional<std::uint32_t> PosixFiles::Attributes(const std::string& path) {
    struct stat st {};
    if (::stat(ToPosixPath(path).c_str(), &st) != 0) return std::nullopt;
    return AttributesOf(st, EntryName(ToPosixPath(path)));
}

bool PosixFiles::SetAttributes(const std::string& path, std::uint32_t attributes) {
    std::string native = ToPosixPath(path);
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0) return false;
    // Hidden is the name itself; renaming a file behind the script's back is no way to hide it.
    bool wantHidden = (attributes & attrib::kHidden) != 0;
    if (wantHidden != IsDotName(EntryName(native))) return false;
    if (S_ISDIR(st.st_mode)) return true;
    mode_t mode = st.st_mode & 07777;
    if (attributes & attrib::kReadOnly) {
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    } else if ((mode & S_IWUSR) == 0) {
        mode |= S_IWUSR;
    }
    return mode == (st.st_mode & 07777) || ::chmod(native.c_str(), mode) == 0;
}

std::optional<FileStamp> PosixFiles::ReadTime(const std::string& path, FileTimeKind kind) {
    std::string native = ToPosixPath(path);
    if (kind == FileTimeKind::Created) {
        struct statx stx {};
        if (::statx(AT_FDCWD, native.c_str(), 0, STATX_BTIME, &stx) != 0 ||
            (stx.stx_mask & STATX_BTIME) == 0) {
            return std::nullopt;
        }
        return ToStamp(static_cast<std::time_t>(stx.stx_btime.tv_sec));
    }
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0) return std::nullopt;
    return ToStamp(kind == FileTimeKind::Accessed ? st.st_atim.tv_sec : st.st_mtim.tv_sec);
}

bool PosixFiles::WriteTime(const std::string& path, FileTimeKind kind, const FileStamp& stamp) {
    if (kind == FileTimeKind::Created) return false;
    struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    times[kind == FileTimeKind::Accessed ? 0 : 1] = {ToTimeT(stamp), 0};
    return ::utimensat(AT_FDCWD, ToPosixPath(path).c_str(), times, 0) == 0;
}

bool PosixFiles::Move(const std::string& from, const std::string& to) {
    std::string target = ToPosixPath(to);
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) return false;
    return ::rename(ToPosixPath(from).c_str(), target.c_str()) == 0;
}

bool PosixFiles::SameVolume(const std::string& a, const std::string& b) {
    std::optional<dev_t> first = DeviceOf(ToPosixPath(a));
    std::optional<dev_t> second = DeviceOf(ToPosixPath(b));
    return first && second && *first == *second;
}

bool PosixFiles::RemoveFolder(const std::string& path) {
    return ::rmdir(ToPosixPath(path).c_str()) == 0;
}

}  // namespace tavrix
