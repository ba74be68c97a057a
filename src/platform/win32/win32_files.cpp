#include "platform/win32/win32_files.h"

#include <windows.h>

#include "platform/path.h"
#include "platform/win32/win32_handles.h"

namespace tavrix {

using win32::UniqueFileHandle;
using win32::UniqueFindHandle;

std::vector<DirEntry> Win32Files::List(const std::string& folder, const std::string& pattern) {
    std::vector<DirEntry> entries;
    WIN32_FIND_DATAA data{};
    UniqueFindHandle find(FindFirstFileA(JoinPath(folder, pattern).c_str(), &data));
    if (!find) return entries;
    do {
        entries.push_back({data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                           (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
                           (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                               data.ftLastWriteTime.dwLowDateTime});
    } while (FindNextFileA(find.get(), &data));
    return entries;
}

WriteProbe Win32Files::ProbeWrite(const std::string& path) {
    UniqueFileHandle file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) return WriteProbe::Openable;
    DWORD error = GetLastError();
    return (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) ? WriteProbe::NotFound
                                                                            : WriteProbe::Unopenable;
}

bool Win32Files::IsDirectory(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Win32Files::CreateFolder(const std::string& path) {
    return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

bool Win32Files::Copy(const std::string& from, const std::string& to) {
    return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

bool Win32Files::Remove(const std::string& path) {
    return DeleteFileA(path.c_str()) != 0;
}

std::optional<std::string> Win32Files::ReadAll(const std::string& path) {
    UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) return std::nullopt;
        if (read == 0) break;
        bytes.append(buffer, read);
    }
    return bytes;
}

bool Win32Files::WriteAllAtomic(const std::string& path, const std::string& bytes) {
    std::string folder = FolderOf(path);
    char temp[MAX_PATH + 1] = {};
    if (!GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "tvx", 0, temp)) return false;
    bool written = false;
    {
        UniqueFileHandle file(
            CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) {
            DWORD done = 0;
            written = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
                      done == bytes.size() && FlushFileBuffers(file.get());
            // Closing writes what the system still holds; a failure there loses the text.
            written = CloseHandle(file.release()) != 0 && written;
        }
    }
    if (!written || !MoveFileExA(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temp);
        return false;
    }
    return true;
}

}  // namespace tavrix
