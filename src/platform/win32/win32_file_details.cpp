// Searches, attributes, times and renames of the Windows file system.
#include <windows.h>

#include <utility>

#include "platform/path.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_handles.h"

namespace tavrix {

using win32::UniqueFileHandle;
using win32::UniqueFindHandle;

namespace {

FoundFile ToFound(const WIN32_FIND_DATAA& data) {
    return FoundFile{data.cFileName, data.dwFileAttributes,
                     (std::uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow};
}

class Win32FileSearch : public FileSearch {
  public:
    Win32FileSearch(UniqueFindHandle find, const WIN32_FIND_DATAA& first)
        : find_(std::move(find)), pending_(ToFound(first)) {}

    std::optional<FoundFile> Next() override {
        if (pending_) {
            std::optional<FoundFile> first = std::move(pending_);
            pending_.reset();
            return first;
        }
        WIN32_FIND_DATAA data{};
        if (!FindNextFileA(find_.get(), &data)) return std::nullopt;
        return ToFound(data);
    }

  private:
    UniqueFindHandle find_;
    std::optional<FoundFile> pending_;
};

// Folders open only with backup semantics; only the attributes are read or written.
UniqueFileHandle OpenForTimes(const std::string& path, DWORD access) {
    return UniqueFileHandle(CreateFileA(path.c_str(), access,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

FILETIME* Pick(FileTimeKind kind, FILETIME& modified, FILETIME& created, FILETIME& accessed) {
    switch (kind) {
        case FileTimeKind::Created:
            return &created;
        case FileTimeKind::Accessed:
            return &accessed;
        case FileTimeKind::Modified:
            break;
    }
    return &modified;
}

std::string VolumeOf(const std::string& path) {
    char full[MAX_PATH] = {};
    char volume[MAX_PATH] = {};
    if (!GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr)) return std::string();
    if (!GetVolumePathNameA(full, volume, MAX_PATH)) return std::string();
    return volume;
}

}  // namespace

std::unique_ptr<FileStream> Win32Files::OpenStream(const std::string& path, StreamMode mode) {
    return FileStream::Open(path, mode);
}

std::unique_ptr<FileSearch> Win32Files::Find(const std::string& pattern) {
    WIN32_FIND_DATAA data{};
    UniqueFindHandle find(FindFirstFileA(pattern.c_str(), &data));
    if (!find) return nullptr;
    return std::make_unique<Win32FileSearch>(std::move(find), data);
}

std::optional<std::uint32_t> Win32Files::Attributes(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

bool Win32Files::SetAttributes(const std::string& path, std::uint32_t attributes) {
    return SetFileAttributesA(path.c_str(), attributes) != 0;
}

std::optional<FileStamp> Win32Files::ReadTime(const std::string& path, FileTimeKind kind) {
    UniqueFileHandle file = OpenForTimes(path, FILE_READ_ATTRIBUTES);
    if (!file) return std::nullopt;
    FILETIME modified{}, created{}, accessed{};
    if (!::GetFileTime(file.get(), &created, &accessed, &modified)) return std::nullopt;
    SYSTEMTIME utc{}, local{};
    if (!FileTimeToSystemTime(Pick(kind, modified, created, accessed), &utc)) return std::nullopt;
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return std::nullopt;
    return FileStamp{local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

bool Win32Files::WriteTime(const std::string& path, FileTimeKind kind, const FileStamp& stamp) {
    SYSTEMTIME local{};
    local.wYear = static_cast<WORD>(stamp.year);
    local.wMonth = static_cast<WORD>(stamp.month);
    local.wDay = static_cast<WORD>(stamp.day);
    local.wHour = static_cast<WORD>(stamp.hour);
    local.wMinute = static_cast<WORD>(stamp.minute);
    local.wSecond = static_cast<WORD>(stamp.second);
    SYSTEMTIME utc{};
    FILETIME time{};
    // The date's own daylight-saving rule, so that reading the time back gives the text that was set.
    if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) || !SystemTimeToFileTime(&utc, &time)) {
        return false;
    }
    UniqueFileHandle file = OpenForTimes(path, FILE_WRITE_ATTRIBUTES);
    if (!file) return false;
    FILETIME* created = kind == FileTimeKind::Created ? &time : nullptr;
    FILETIME* accessed = kind == FileTimeKind::Accessed ? &time : nullptr;
    FILETIME* modified = kind == FileTimeKind::Modified ? &time : nullptr;
    return ::SetFileTime(file.get(), created, accessed, modified) != 0;
}

bool Win32Files::Move(const std::string& from, const std::string& to) {
    return MoveFileA(from.c_str(), to.c_str()) != 0;
}

bool Win32Files::SameVolume(const std::string& a, const std::string& b) {
    std::string first = VolumeOf(a);
    return !first.empty() && lstrcmpiA(first.c_str(), VolumeOf(b).c_str()) == 0;
}

bool Win32Files::RemoveFolder(const std::string& path) {
    return RemoveDirectoryA(path.c_str()) != 0;
}

}  // namespace tavrix
