#include "ui/win32/robot_upload_dialog.h"

#include <shellapi.h>

#include "app/shell/share_page.h"
#include "ui/win32/robot_upload_dialog_ids.h"

namespace tavrix::win32 {

namespace {

constexpr char kPageOpened[] =
    "Your robot's share page is open in your web browser. Check the form there and click on 'Share Now'.\r\n\r\n"
    "The page is saved in ";
constexpr char kNoBrowserForPage[] = "We are unable to locate your default browser. The page is saved in ";

}  // namespace

void CRobotUploadDlg::LayOut() {
    RECT window{};
    GetWindowRect(hwnd(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // The close button 100 left of the right edge and 60 above the bottom, the page area 30 in from the top
    // left, in the window's own coordinates.
    RECT client{};
    GetClientRect(hwnd(), &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd(), &origin);
    const int dx = origin.x - window.left;
    const int dy = origin.y - window.top;
    SetWindowPos(GetDlgItem(hwnd(), IDCANCEL), nullptr, width - 100 - dx, height - 60 - dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(GetDlgItem(hwnd(), IDC_UPLOAD_PLACE), nullptr, 30 - dx, 30 - dy, width - 60, height - 100,
                 SWP_NOZORDER);
}

bool CRobotUploadDlg::OnInit() {
    ShowWindow(hwnd(), SW_MAXIMIZE);
    LayOut();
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
