#include "platform/file_stream.h"

#include <algorithm>

namespace tavrix {

namespace {

const char* ModeText(StreamMode mode) {
    switch (mode) {
        case StreamMode::Read:
            return "rb";
        case StreamMode::Append:
            return "a+b";
        case StreamMode::Write:
            return "w+b";
    }
    return "rb";
}

}  // namespace

std::unique_ptr<FileStream> FileStream::Open(const std::string& nativePath, StreamMode mode) {
    std::FILE* file = std::fopen(nativePath.c_str(), ModeText(mode));
    if (!file) return nullptr;
    return std::make_unique<FileStream>(Opened{file}, mode);
}

FileStream::~FileStream() {
    std::fclose(file_);
}

int FileStream::ReadByte() {
    int c = std::fgetc(file_);
    return c == EOF ? -1 : c;
}

std::string FileStream::Read(std::uint64_t count) {
    std::string bytes;
    char buffer[65536];
    while (count > 0) {
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof buffer));
        std::size_t got = std::fread(buffer, 1, want, file_);
        bytes.append(buffer, got);
        if (got < want) break;
        count -= got;
    }
    return bytes;
}

void FileStream::PushBack(int byte) {
    std::ungetc(byte, file_);
}

bool FileStream::Write(const std::string& bytes) {
    if (bytes.empty()) return true;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) return false;
    // Another handle or program may read the file before this one is closed.
    return std::fflush(file_) == 0;
}

bool FileStream::Rewind() {
    std::clearerr(file_);
    return std::fseek(file_, 0, SEEK_SET) == 0;
}

}  // namespace tavrix
