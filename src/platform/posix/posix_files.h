// The real file system of a POSIX machine.
#pragma once

#include "platform/files.h"

namespace tavrix {

// A path as the operating system wants it: backslashes become slashes.
std::string ToPosixPath(const std::string& path);

class PosixFiles : public Files {
  public:
    std::vector<DirEntry> List(const std::string& folder, const std::string& pattern) override;
    WriteProbe ProbeWrite(const std::string& path) override;
    bool IsDirectory(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;
    bool Copy(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    std::optional<std::string> ReadAll(const std::string& path) override;
    bool WriteAllAtomic(const std::string& path, const std::string& bytes) override;
};

}  // namespace tavrix
