#include "platform/win32/win32_dialogs.h"

#include <shlobj.h>
#include <windows.h>

namespace tavrix {

namespace {

HWND ToHwnd(WindowId id) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(id.value));
}

// The shell's item-id lists are freed with the COM task allocator.
struct PidlOwner {
    LPITEMIDLIST pidl = nullptr;
    ~PidlOwner() {
        if (pidl) CoTaskMemFree(pidl);
    }
};

// COM stays initialised for the dialog's lifetime on this thread.
class ComScope {
  public:
    ComScope() : ok_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (ok_) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    bool ok_;
};

}  // namespace

int Win32Dialogs::ShowMessageBox(WindowId owner, const std::string& text, const std::string& caption,
                                 unsigned flags) {
    return MessageBoxA(ToHwnd(owner), text.c_str(), caption.c_str(), flags);
}

std::optional<std::string> Win32Dialogs::BrowseForFolder(WindowId owner, const std::string& title) {
    ComScope com;
    BROWSEINFOA info{};
    info.hwndOwner = ToHwnd(owner);
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
    PidlOwner chosen;
    chosen.pidl = SHBrowseForFolderA(&info);
    if (!chosen.pidl) return std::nullopt;
    char path[MAX_PATH + 1] = {};
    if (!SHGetPathFromIDListA(chosen.pidl, path)) return std::nullopt;
    return std::string(path);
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
