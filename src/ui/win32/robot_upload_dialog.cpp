#include "ui/win32/robot_upload_dialog.h"

#include <shellapi.h>

#include "app/shell/share_page.h"
#include "ui/win32/robot_upload_dialog_ids.h"

namespace tavrix::win32 {

namespace {

constexpr char kPageOpened[] =
    "Your robot's share page is open in your web browser. Check the form there and click on 'Share Now'.\r\n\r\n"
    "The page is saved in ";
constexpr char kNoBrowserForPage[] = "We are unable to locate your default browser.\r\n\r\nThe page is saved in ";

}  // namespace

bool CRobotUploadDlg::OnInit() {
    if (robotPath_.empty()) return true;
    const std::string page = BuildSharePage(platform_.files, robotPath_, ShareFactsOf(platform_));
    const std::optional<std::string> written = WriteSharePage(platform_.files, programFolder_, page);
    // A page that cannot be written is not shown; the window stays empty until it is closed.
    if (!written) return true;
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteA(hwnd(), "open", written->c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    const std::string note = (opened > 32 ? kPageOpened : kNoBrowserForPage) + *written + ".";
    SetDlgItemTextA(hwnd(), IDC_UPLOAD_PLACE, note.c_str());
    return true;
}

}  // namespace tavrix::win32
