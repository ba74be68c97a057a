#pragma once

#include "platform/files.h"

namespace tavrix {

class Win32Files : public Files {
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
