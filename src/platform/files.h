// The file system as the robot library and the script engine need it. Paths are bytes; a backslash is a
// directory separator on every backend.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrix {

struct DirEntry {
    std::string name;  // the entry's name without its folder
    bool isDirectory = false;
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
};

}  // namespace tavrix
