#include "platform/posix/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/path.h"

namespace tavrix {

namespace {

// Owns a file descriptor.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // Closes now and tells whether the close succeeded (a deferred write error shows up here).
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool WriteFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string ToPosixPath(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

std::vector<DirEntry> PosixFiles::List(const std::string& folder, const std::string& pattern) {
    std::vector<DirEntry> entries;
    std::string dirPath = ToPosixPath(folder.empty() ? std::string(".") : folder);
    std::unique_ptr<DIR, DirCloser> dir(::opendir(dirPath.c_str()));
    if (!dir) return entries;
    while (dirent* entry = ::readdir(dir.get())) {
        std::string name = entry->d_name;
        if (!WildcardMatch(pattern, name)) continue;
        struct stat st {};
        if (::stat((dirPath + "/" + name).c_str(), &st) != 0) {
            entries.push_back({name, false});
            continue;
        }
        const std::uint64_t modified = static_cast<std::uint64_t>(st.st_mtim.tv_sec) * 1000000000u +
                                       static_cast<std::uint64_t>(st.st_mtim.tv_nsec);
        entries.push_back({name, S_ISDIR(st.st_mode), static_cast<std::uint64_t>(st.st_size), modified});
    }
    return entries;
}

WriteProbe PosixFiles::ProbeWrite(const std::string& path) {
    Fd fd(::open(ToPosixPath(path).c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.ok()) return WriteProbe::Openable;
    return errno == ENOENT ? WriteProbe::NotFound : WriteProbe::Unopenable;
}

bool PosixFiles::IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(ToPosixPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PosixFiles::CreateFolder(const std::string& path) {
    return ::mkdir(ToPosixPath(path).c_str(), 0777) == 0;
}

bool PosixFiles::Copy(const std::string& from, const std::string& to) {
    std::optional<std::string> bytes = ReadAll(from);
    if (!bytes) return false;
    Fd out(::open(ToPosixPath(to).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!out.ok()) return false;
    return WriteFully(out.get(), bytes->data(), bytes->size()) && out.Close();
}

bool PosixFiles::Remove(const std::string& path) {
    return ::unlink(ToPosixPath(path).c_str()) == 0;
}

std::optional<std::string> PosixFiles::ReadAll(const std::string& path) {
    Fd in(::open(ToPosixPath(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.ok()) return std::nullopt;
    struct stat st {};
    if (::fstat(in.get(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

bool PosixFiles::WriteAllAtomic(const std::string& path, const std::string& bytes) {
    std::string target = ToPosixPath(path);
    std::string temp = target + ".XXXXXX";
    Fd out(::mkstemp(temp.data()));
    if (!out.ok()) return false;
    bool written = WriteFully(out.get(), bytes.data(), bytes.size()) && ::fsync(out.get()) == 0;
    // mkstemp makes the file private; a robot file gets the permissions any other new file would.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(out.get(), 0666 & ~mask);
    written = out.Close() && written;
    if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is flushed.
    Fd folder(::open(FolderOf(target).empty() ? "." : FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY));
    if (folder.ok()) ::fsync(folder.get());
    return true;
}

}  // namespace tavrix
