// Shortcut files through the shell link object.
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_shell_files.h"
#include "platform/win32/win32_wide_text.h"

namespace tavrix {

namespace {

template <typename T>
class ComPtr {
  public:
    ComPtr() = default;
    ~ComPtr() {
        if (p_) p_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    void** out() { return reinterpret_cast<void**>(&p_); }

  private:
    T* p_ = nullptr;
};

bool MakeLink(ComPtr<IShellLinkA>& link) {
    return SUCCEEDED(
        CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.out()));
}

}  // namespace

bool Win32ShellFiles::CreateShortcut(const std::string& linkPath, const ShortcutInfo& info) {
    win32::ComInit com;  // for the length of the call
    if (!com.ok()) return false;
    ComPtr<IShellLinkA> link;
    if (!MakeLink(link)) return false;
    link->SetPath(info.target.c_str());
    link->SetWorkingDirectory(info.workDir.c_str());
    link->SetArguments(info.arguments.c_str());
    link->SetDescription(info.description.c_str());
    link->SetIconLocation(info.iconFile.c_str(), info.iconIndex);
    if (info.hotkey != 0) link->SetHotkey(info.hotkey);
    link->SetShowCmd(info.showState);
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.out()))) return false;
    return SUCCEEDED(file->Save(win32::WideFromAnsi(linkPath).c_str(), TRUE));
}

std::optional<ShortcutInfo> Win32ShellFiles::ReadShortcut(const std::string& linkPath) {
    win32::ComInit com;  // for the length of the call
    if (!com.ok()) return std::nullopt;
    ComPtr<IShellLinkA> link;
    if (!MakeLink(link)) return std::nullopt;
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.out()))) return std::nullopt;
    if (FAILED(file->Load(win32::WideFromAnsi(linkPath).c_str(), STGM_READ))) return std::nullopt;
    char buffer[INFOTIPSIZE + 1] = {};
    ShortcutInfo info;
    if (SUCCEEDED(link->GetPath(buffer, MAX_PATH, nullptr, 0))) info.target = buffer;
    buffer[0] = '\0';
    if (SUCCEEDED(link->GetWorkingDirectory(buffer, MAX_PATH))) info.workDir = buffer;
    buffer[0] = '\0';
    if (SUCCEEDED(link->GetArguments(buffer, INFOTIPSIZE))) info.arguments = buffer;
    buffer[0] = '\0';
    if (SUCCEEDED(link->GetDescription(buffer, INFOTIPSIZE))) info.description = buffer;
    buffer[0] = '\0';
    int index = 0;
    if (SUCCEEDED(link->GetIconLocation(buffer, MAX_PATH, &index))) {
        info.iconFile = buffer;
        info.iconIndex = index;
    }
    WORD hotkey = 0;
    if (SUCCEEDED(link->GetHotkey(&hotkey))) info.hotkey = hotkey;
    int show = 1;
    if (SUCCEEDED(link->GetShowCmd(&show))) info.showState = show;
    return info;
}

}  // namespace tavrix
