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

    std::unique_ptr<FileStream> OpenStream(const std::string& path, StreamMode mode) override;
    std::unique_ptr<FileSearch> Find(const std::string& pattern) override;
    std::optional<std::uint32_t> Attributes(const std::string& path) override;
    bool SetAttributes(const std::string& path, std::uint32_t attributes) override;
    std::optional<FileStamp> ReadTime(const std::string& path, FileTimeKind kind) override;
    bool WriteTime(const std::string& path, FileTimeKind kind, const FileStamp& stamp) override;
    bool Move(const std::string& from, const std::string& to) override;
    bool SameVolume(const std::string& a, const std::string& b) override;
    bool RemoveFolder(const std::string& path) override;
};

}  // namespace tavrix
