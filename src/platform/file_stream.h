// An open file as the script file handles use it: a buffered stream of the language runtime, without text
// translation. Portable: the backends only decide how a path names the file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace tavrix {

// Read opens an existing file; Append creates it when missing and writes at its end; Write truncates.
enum class StreamMode { Read, Append, Write };

class FileStream {
  public:
    // Opens the file at a path in the operating system's own form; nullptr when it cannot be opened.
    static std::unique_ptr<FileStream> Open(const std::string& nativePath, StreamMode mode);

    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    StreamMode mode() const { return mode_; }
    // The next byte (0-255), or -1 at the end of the file or on an error.
    int ReadByte();
    // Up to `count` bytes; fewer at the end of the file. Large counts are read piecewise, so the memory used
    // follows what the file holds rather than what was asked.
    std::string Read(std::uint64_t count);
    // Puts one byte just read back, so that the next read gives it again.
    void PushBack(int byte);
    bool Write(const std::string& bytes);
    // Back to the first byte.
    bool Rewind();

  private:
    struct Opened {
        std::FILE* file;
    };

  public:
    // Only Open makes one.
    FileStream(Opened opened, StreamMode mode) : file_(opened.file), mode_(mode) {}

  private:
    std::FILE* file_;
    StreamMode mode_;
};

}  // namespace tavrix
