#include "platform/win32/win32_dialogs.h"

#include <windows.h>
// After windows.h, which they build on.
#include <commdlg.h>
#include <shlobj.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_wide_text.h"

namespace tavrix {

using win32::ToHwnd;

namespace {

// The shell's item-id lists are freed with the COM task allocator.
struct PidlOwner {
    LPITEMIDLIST pidl = nullptr;
    ~PidlOwner() {
        if (pidl) CoTaskMemFree(pidl);
    }
};

// The answer a box ended by its time-out gives; no button has it.
constexpr INT_PTR kEndedByTimeout = 32000;

struct DialogSearch {
    std::vector<HWND> skip;
    HWND found = nullptr;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<DialogSearch*>(context);
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpA(className, "#32770") != 0) return TRUE;
    for (HWND known : search->skip) {
        if (known == window) return TRUE;
    }
    search->found = window;
    return FALSE;
}

// The thread's dialog windows ("#32770") as they are before the box opens, so that the time-out closes the
// box and nothing else.
std::vector<HWND> DialogsOfThread(DWORD thread) {
    DialogSearch search;
    for (;;) {
        search.found = nullptr;
        EnumThreadWindows(thread, CollectDialog, reinterpret_cast<LPARAM>(&search));
        if (!search.found) return search.skip;
        search.skip.push_back(search.found);
    }
}

HWND NewDialogOfThread(DWORD thread, const std::vector<HWND>& before) {
    DialogSearch search{before, nullptr};
    EnumThreadWindows(thread, CollectDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// "Description\0patterns\0\0", the form of the dialogs' filter list.
std::string FilterList(const FileDialogRequest& request) {
    std::string list = request.filterDescription;
    list += '\0';
    list += request.filterPatterns;
    list += '\0';
    list += '\0';
    return list;
}

// The buffer holds one full path, or with several files the folder and each name, each ended by a zero.
std::vector<std::string> ChosenParts(const std::vector<char>& buffer) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < buffer.size() && buffer[at] != '\0') {
        std::string part(&buffer[at]);
        at += part.size() + 1;
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace

Win32Dialogs::~Win32Dialogs() = default;

int Win32Dialogs::ShowTimedMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                                      unsigned flags, int timeoutMs) {
    const DWORD thread = GetCurrentThreadId();
    const std::vector<HWND> before = DialogsOfThread(thread);
    std::atomic<bool> open{true};
    std::thread closer([&] {
        const DWORD start = GetTickCount();
        while (open) {
            Sleep(10);
            if (GetTickCount() - start < static_cast<DWORD>(timeoutMs)) continue;
            // The box may not be up yet; keep looking until it is or until it has been answered.
            HWND box = NewDialogOfThread(thread, before);
            if (box && EndDialog(box, kEndedByTimeout)) return;
        }
    });
    int answer = MessageBoxA(ToHwnd(owner), text.c_str(), caption.c_str(), flags);
    open = false;
    closer.join();
    return answer == kEndedByTimeout ? id::kTimedOut : answer;
}

std::optional<std::vector<std::string>> Win32Dialogs::ChooseFiles(const FileDialogRequest& request) {
    const std::string filter = FilterList(request);
    std::vector<char> buffer(65535, '\0');
    request.defaultName.copy(buffer.data(), buffer.size() - 1);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
    dialog.lpstrTitle = request.title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NODEREFERENCELINKS | OFN_HIDEREADONLY;
    if (request.fileMustExist) dialog.Flags |= OFN_FILEMUSTEXIST;
    if (request.pathMustExist) dialog.Flags |= OFN_PATHMUSTEXIST;
    if (request.multiSelect) dialog.Flags |= OFN_ALLOWMULTISELECT;
    if (request.createPrompt) dialog.Flags |= OFN_CREATEPROMPT;
    if (request.overwritePrompt) dialog.Flags |= OFN_OVERWRITEPROMPT;
    const BOOL chosen = request.save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    if (!chosen) return std::nullopt;
    std::vector<std::string> parts = ChosenParts(buffer);
    if (parts.empty()) return std::nullopt;
    return parts;
}

std::optional<std::string> Win32Dialogs::ChooseFolder(const FolderDialogRequest& request) {
    win32::ComInit com;  // for the dialog's lifetime on this thread
    PidlOwner root;
    if (!request.root.empty()) {
        std::wstring wide = win32::WideFromAnsi(request.root);
        if (FAILED(SHParseDisplayName(wide.c_str(), nullptr, &root.pidl, 0, nullptr))) root.pidl = nullptr;
    }
    BROWSEINFOA info{};
    info.hwndOwner = ToHwnd(request.owner);
    info.pidlRoot = root.pidl;
    info.lpszTitle = request.title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    if (request.newDialogStyle) info.ulFlags |= BIF_NEWDIALOGSTYLE;
    if (!request.newFolderButton) info.ulFlags |= BIF_NONEWFOLDERBUTTON;
    if (request.editBox) info.ulFlags |= BIF_EDITBOX;
    PidlOwner chosen;
    chosen.pidl = SHBrowseForFolderA(&info);
    if (!chosen.pidl) return std::nullopt;
    char path[MAX_PATH + 1] = {};
    if (!SHGetPathFromIDListA(chosen.pidl, path)) return std::nullopt;
    return std::string(path);
}

int Win32Dialogs::ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                                 unsigned flags) {
    return MessageBoxA(ToHwnd(owner), text.c_str(), caption.c_str(), flags);
}

std::optional<std::string> Win32Dialogs::BrowseForFolder(WindowId owner, const std::string& title) {
    FolderDialogRequest request;
    request.owner = owner;
    request.title = title;
    request.newDialogStyle = true;
    request.editBox = true;
    return ChooseFolder(request);
}

void Win32Dialogs::SetBusy(bool busy) {
    if (busy) {
        HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
        if (busyDepth_++ == 0) savedCursor_ = previous;
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        SetCursor(static_cast<HCURSOR>(savedCursor_));
    }
}

}  // namespace tavrix
