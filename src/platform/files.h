// The file system as the robot library and the script engine need it. Paths are bytes; a backslash is a
// directory separator on every backend.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_stream.h"

namespace tavrix {

struct DirEntry {
    std::string name;  // the entry's name without its folder
    bool isDirectory = false;
    std::uint64_t size = 0;
    // The last write, in the file system's own units: equal stamps mean an unchanged file. 0 when unknown.
    std::uint64_t modified = 0;
};

// File attribute bits, with the values Windows gives them.
namespace attrib {
inline constexpr std::uint32_t kReadOnly = 0x1;
inline constexpr std::uint32_t kHidden = 0x2;
inline constexpr std::uint32_t kSystem = 0x4;
inline constexpr std::uint32_t kDirectory = 0x10;
inline constexpr std::uint32_t kArchive = 0x20;
inline constexpr std::uint32_t kNormal = 0x80;
inline constexpr std::uint32_t kTemporary = 0x100;
inline constexpr std::uint32_t kCompressed = 0x800;
inline constexpr std::uint32_t kOffline = 0x1000;
}  // namespace attrib

// One entry a wildcard search found.
struct FoundFile {
    std::string name;  // bare name, "." and ".." included as the file system reports them
    std::uint32_t attributes = 0;
    std::uint64_t size = 0;
    bool IsDirectory() const { return (attributes & attrib::kDirectory) != 0; }
};

// A running wildcard search; each Next gives the following match, the first one included.
class FileSearch {
  public:
    virtual ~FileSearch() = default;
    virtual std::optional<FoundFile> Next() = 0;
};

// Which of a file's three times.
enum class FileTimeKind { Modified = 0, Created = 1, Accessed = 2 };

// A file time in local time, to the second.
struct FileStamp {
    int year = 1601;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const FileStamp&) const = default;
};

// The answer of "can this file be opened for writing?": a file that exists but is locked is not missing.
enum class WriteProbe { Openable, NotFound, Unopenable };

class Files {
  public:
    virtual ~Files() = default;

    // Entries of `folder` whose names match the wildcard `pattern` ('*' and '?', case-insensitive), in the
    // order the file system enumerates them. A missing folder gives an empty list.
    virtual std::vector<DirEntry> List(const std::string& folder, const std::string& pattern) = 0;

    virtual WriteProbe ProbeWrite(const std::string& path) = 0;
    virtual bool IsDirectory(const std::string& path) = 0;
    // Creates one folder; its parent must exist.
    virtual bool CreateFolder(const std::string& path) = 0;
    // Copies bytes and overwrites an existing target.
    virtual bool Copy(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;

    virtual std::optional<std::string> ReadAll(const std::string& path) = 0;
    // Writes `bytes` so that `path` afterwards holds either its old content or all of the new one, whatever
    // happens meanwhile: a temporary file in the same folder, flushed, then moved over the target.
    virtual bool WriteAllAtomic(const std::string& path, const std::string& bytes) = 0;

    // --- What scripts do with files ---
    // A buffered stream over the file in the given mode; nullptr when it cannot be opened.
    virtual std::unique_ptr<FileStream> OpenStream(const std::string& path, StreamMode mode) = 0;
    // The files and folders matching `pattern` (a folder, a backslash and a wildcard name); nullptr when
    // nothing matches. "*.*" matches every name, with or without a dot.
    virtual std::unique_ptr<FileSearch> Find(const std::string& pattern) = 0;
    // The attribute bits of a file or folder; nullopt when it does not exist.
    virtual std::optional<std::uint32_t> Attributes(const std::string& path) = 0;
    // Sets the attribute bits the backend can express; false when the file is missing or a requested bit
    // cannot be had.
    virtual bool SetAttributes(const std::string& path, std::uint32_t attributes) = 0;
    virtual std::optional<FileStamp> ReadTime(const std::string& path, FileTimeKind kind) = 0;
    virtual bool WriteTime(const std::string& path, FileTimeKind kind, const FileStamp& stamp) = 0;
    // Renames or moves a file (or a folder within one volume); fails when the target exists.
    virtual bool Move(const std::string& from, const std::string& to) = 0;
    // Whether both paths (existing or not: their folders count) lie on the same volume.
    virtual bool SameVolume(const std::string& a, const std::string& b) = 0;
    // Removes an empty folder.
    virtual bool RemoveFolder(const std::string& path) = 0;
};

}  // namespace tavrix
