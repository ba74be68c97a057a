#include "platform/win32/win32_shell_files.h"

#include <windows.h>

#include <shellapi.h>

#include <vector>

#include "platform/path.h"
#include "platform/win32/win32_handles.h"

namespace tavrix {

namespace {

// No dialogs, no questions, no error boxes: a script runs unattended.
constexpr FILEOP_FLAGS kQuiet = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;

// The shell wants lists of names ending in an extra terminator.
std::vector<char> DoubleTerminated(const std::string& path) {
    std::vector<char> text(path.begin(), path.end());
    text.push_back('\0');
    text.push_back('\0');
    return text;
}

bool ShellOperation(UINT operation, const std::string& from, const std::string& to, FILEOP_FLAGS flags) {
    std::vector<char> source = DoubleTerminated(from);
    std::vector<char> target = DoubleTerminated(to);
    SHFILEOPSTRUCTA op{};
    op.wFunc = operation;
    op.pFrom = source.data();
    op.pTo = to.empty() ? nullptr : target.data();
    op.fFlags = flags;
    return SHFileOperationA(&op) == 0 && !op.fAnyOperationsAborted;
}

bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Moves the contents of `from` into the existing folder `to`, folder by folder, then removes `from`.
bool MergeInto(const std::string& from, const std::string& to) {
    WIN32_FIND_DATAA data{};
    win32::UniqueFindHandle find(FindFirstFileA(JoinPath(from, "*").c_str(), &data));
    bool ok = true;
    if (find) {
        do {
            std::string name = data.cFileName;
            if (name == "." || name == "..") continue;
            std::string source = JoinPath(from, name);
            std::string target = JoinPath(to, name);
            if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsFolder(target)) {
                ok = MergeInto(source, target) && ok;
            } else if (IsFolder(target)) {
                ok = false;  // a file never replaces a folder
            } else {
                ok = MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != 0 && ok;
            }
        } while (FindNextFileA(find.get(), &data));
    }
    return ok && RemoveDirectoryA(from.c_str()) != 0;
}

}  // namespace

bool Win32ShellFiles::RemoveTree(const std::string& path) {
    return IsFolder(path) && ShellOperation(FO_DELETE, path, std::string(), kQuiet);
}

bool Win32ShellFiles::CopyTree(const std::string& from, const std::string& to) {
    if (!IsFolder(to)) return false;
    return ShellOperation(FO_COPY, JoinPath(from, "*.*"), to, kQuiet | FOF_NOCONFIRMMKDIR);
}

bool Win32ShellFiles::MoveTree(const std::string& from, const std::string& to) {
    if (!IsFolder(from)) return false;
    if (!IsFolder(to)) return ShellOperation(FO_MOVE, from, to, kQuiet | FOF_NOCONFIRMMKDIR);
    // The shell would put the source inside an existing destination; the contents are merged instead.
    return MergeInto(from, to);
}

bool Win32ShellFiles::Recycle(const std::string& pattern) {
    return ShellOperation(FO_DELETE, pattern, std::string(), kQuiet | FOF_ALLOWUNDO);
}

bool Win32ShellFiles::EmptyRecycleBin(const std::string& root) {
    using EmptyFunction = HRESULT(WINAPI*)(HWND, LPCSTR, DWORD);
    HMODULE shell = GetModuleHandleA("shell32.dll");
    if (!shell) return false;
    auto empty =
        reinterpret_cast<EmptyFunction>(reinterpret_cast<void*>(GetProcAddress(shell, "SHEmptyRecycleBinA")));
    if (!empty) return false;
    HRESULT hr = empty(nullptr, root.empty() ? nullptr : root.c_str(),
                       SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND);
    return SUCCEEDED(hr);
}

std::optional<std::string> Win32ShellFiles::ShortName(const std::string& path) {
    char buffer[MAX_PATH] = {};
    DWORD n = GetShortPathNameA(path.c_str(), buffer, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return std::nullopt;
    return std::string(buffer, n);
}

std::optional<std::string> Win32ShellFiles::LongName(const std::string& path) {
    char buffer[MAX_PATH] = {};
    DWORD n = GetLongPathNameA(path.c_str(), buffer, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return std::nullopt;
    return std::string(buffer, n);
}

std::optional<std::array<std::uint16_t, 4>> Win32ShellFiles::FileVersion(const std::string& path) {
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<char> data(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return std::nullopt;
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &length) || !info ||
        length < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    return std::array<std::uint16_t, 4>{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                                        HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS)};
}

}  // namespace tavrix
