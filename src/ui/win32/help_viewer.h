// The compiled help file, shown by the system's help viewer.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "platform/win32/win32_handles.h"

namespace tavrix::win32 {

class HelpViewer {
  public:
    // False when the file is missing or the system has no help viewer, so the caller can offer another way.
    bool Show(HWND owner, const std::string& path) {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
        // The viewer is a library of its own, not on every system; it stays loaded once used.
        if (!library_) library_ = std::make_unique<Library>("hhctrl.ocx");
        using HtmlHelpFn = HWND WINAPI(HWND, LPCSTR, UINT, DWORD_PTR);
        auto* htmlHelp = library_->Get<HtmlHelpFn>("HtmlHelpA");
        constexpr UINT kDisplayTopic = 0;  // HH_DISPLAY_TOPIC
        return htmlHelp && htmlHelp(owner, path.c_str(), kDisplayTopic, 0) != nullptr;
    }

  private:
    std::unique_ptr<Library> library_;
};

}  // namespace tavrix::win32
