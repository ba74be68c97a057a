#include "ui/win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <array>

#include "app/shell/update_check.h"
#include "ui/win32/about_dialog.h"
#include "ui/win32/about_dialog_ids.h"
#include "ui/win32/dpi.h"
#include "ui/win32/options_dialog.h"
#include "ui/win32/options_dialog_ids.h"
#include "ui/win32/robot_upload_dialog.h"
#include "ui/win32/robot_upload_dialog_ids.h"
#include "ui/win32/tips_dialog.h"
#include "ui/win32/tips_dialog_ids.h"

namespace tavrix::win32 {

namespace {

// Where things are at 100 % scaling, in pixels of the client area.
constexpr int kClientWidth = 683;
constexpr int kClientHeight = 464;
constexpr int kBandHeight = 36;  // the accent band of the background, which holds the title
constexpr int kButtonHeight = 26;
constexpr int kPictureSize = 16;
constexpr int kTitleIconSize = 20;
constexpr COLORREF kPageColour = RGB(248, 250, 252);
constexpr COLORREF kBandColour = RGB(37, 99, 235);
constexpr COLORREF kTitleColour = RGB(255, 255, 255);
constexpr COLORREF kStatusColour = RGB(180, 35, 24);

struct Place {
    int id;
    int x, y, w, h;
};

struct PictureButton {
    int id;
    int picture;
    const char* tooltip;
};

// The buttons start where they always have; each reaches to 5 pixels before the next, the last to the list's
// right edge, so that caption and picture fit in the wider fonts of some systems.
constexpr std::array kPlaces{
    Place{IDC_FEEDBACK, 550, 20, 90, 14},
    Place{IDC_RUN, 250, 46, 95, kButtonHeight},
    Place{IDC_SCHEDULE, 350, 46, 90, kButtonHeight},
    Place{IDC_OPTIONS, 445, 46, 100, kButtonHeight},
    Place{IDC_HELP_BUTTON, 550, 46, 100, kButtonHeight},
    Place{IDC_ROBOT_LIST, 33, 75, 617, 322},
    Place{IDC_STATUS, 33, 406, 210, 16},
    Place{IDC_RECORD, 250, 401, 95, kButtonHeight},
    Place{IDC_EDIT, 350, 401, 90, kButtonHeight},
    Place{IDC_REMOVE, 445, 401, 100, kButtonHeight},
    Place{IDC_SHARE, 550, 401, 100, kButtonHeight},
};

constexpr std::array kPictureButtons{
    PictureButton{IDC_RUN, IDI_RUN, "Run the selected Robot"},
    PictureButton{IDC_SCHEDULE, IDI_SCHEDULE, "Schedule selected Robot ro run later"},
    PictureButton{IDC_OPTIONS, IDI_OPTIONS, "Options"},
    PictureButton{IDC_HELP_BUTTON, IDI_HELP, "Help"},
    PictureButton{IDC_RECORD, IDI_RECORD, "Record a Robot"},
    PictureButton{IDC_EDIT, IDI_EDIT, "Edit a Robot"},
    PictureButton{IDC_REMOVE, IDI_REMOVE, "Remove a Robot"},
    PictureButton{IDC_SHARE, IDI_SHARE, "Share Robot"},
};

// Name and width at 100 % of each column, "name,width" pairs split by ";".
constexpr char kColumns[] = "Enable,50;Name,100;Start Key,60;End Key,60;Description,330";

struct Column {
    std::string name;
    int width;
};

std::vector<Column> ParseColumns(const std::string& text) {
    std::vector<Column> columns;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        const std::size_t comma = pair.find(',');
        if (comma != std::string::npos)
            columns.push_back({pair.substr(0, comma), std::atoi(pair.c_str() + comma + 1)});
        start = end + 1;
    }
    return columns;
}

// Sent to ourselves after a batch of rows, so the list draws them all at once.
constexpr UINT WM_END_ROW_BATCH = WM_APP + 1;
constexpr UINT kCheckedImage = 2;  // state image 1 is an empty box, 2 a checked one

}  // namespace

CMarquelDlg::~CMarquelDlg() {
    // Handlers of the messages a dying dialog gets still use our members; it goes while they are alive.
    Destroy();
}

HWND CMarquelDlg::Create() {
    return CreateModeless(instance_, IDD_MAIN, nullptr);
}

bool CMarquelDlg::OnInit() {
    list_ = Control(IDC_ROBOT_LIST);
    KeepDialogLayoutOurs(hwnd());
    background_.reset(static_cast<HBITMAP>(
        LoadImageA(instance_, MAKEINTRESOURCEA(IDB_BACKGROUND), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
    backgroundBrush_.reset(CreateSolidBrush(kPageColour));
    bandBrush_.reset(CreateSolidBrush(kBandColour));
    SetUpList();
    SetUpTooltips();
    ApplyDpi(DpiOf(hwnd()));
    // Centred on the screen, at the origin where it does not fit.
    RECT window{};
    GetWindowRect(hwnd(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(hwnd(), nullptr, x > 0 ? x : 0, y > 0 ? y : 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (model_) model_->OnInit();
    return true;
}

void CMarquelDlg::SetUpList() {
    HWND list = List();
    const DWORD styles = LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP |
                         LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP;
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, styles, styles);
    int index = 0;
    for (const Column& column : ParseColumns(kColumns)) {
        LVCOLUMNA lvColumn{};
        lvColumn.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        lvColumn.pszText = const_cast<char*>(column.name.c_str());
        lvColumn.cx = column.width;
        lvColumn.iSubItem = index;
        SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&lvColumn));
        ++index;
    }
}

void CMarquelDlg::SetUpTooltips() {
    tooltips_.reset(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(),
                                    nullptr, instance_, nullptr));
    if (!tooltips_) return;
    for (const PictureButton& button : kPictureButtons) {
        TTTOOLINFOA tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd();
        tool.uId = reinterpret_cast<UINT_PTR>(Control(button.id));
        tool.lpszText = const_cast<char*>(button.tooltip);
        SendMessageA(tooltips_.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void CMarquelDlg::ApplyDpi(UINT dpi) {
    dpi_ = dpi;
    font_ = MessageFont(dpi);
    titleFont_ = MessageFont(dpi, true, 5);
    linkFont_ = MessageFont(dpi, false, 0, true);
    for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SendMessageA(Control(IDC_FEEDBACK), WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_.get()), FALSE);

    bigIcon_.reset(static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(IDI_MAIN), IMAGE_ICON,
                                                 MetricAt(SM_CXICON, dpi), MetricAt(SM_CYICON, dpi), 0)));
    smallIcon_.reset(
        static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(IDI_MAIN), IMAGE_ICON,
                                      MetricAt(SM_CXSMICON, dpi), MetricAt(SM_CYSMICON, dpi), 0)));
    SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));

    std::vector<UniqueIcon> pictures;
    const int size = Scale(kPictureSize, dpi);
    for (const PictureButton& button : kPictureButtons) {
        pictures.emplace_back(static_cast<HICON>(
            LoadImageA(instance_, MAKEINTRESOURCEA(button.picture), IMAGE_ICON, size, size, 0)));
        SendMessageA(Control(button.id), BM_SETIMAGE, IMAGE_ICON,
                     reinterpret_cast<LPARAM>(pictures.back().get()));
    }
    pictures_ = std::move(pictures);  // the old pictures go once the buttons hold the new ones

    const SIZE outer = OuterSizeFor(hwnd(), Scale(kClientWidth, dpi), Scale(kClientHeight, dpi), dpi);
    SetWindowPos(hwnd(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
}

void CMarquelDlg::LayOut() {
    for (const Place& place : kPlaces) {
        SetWindowPos(Control(place.id), nullptr, Scale(place.x, dpi_), Scale(place.y, dpi_),
                     Scale(place.w, dpi_), Scale(place.h, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    int index = 0;
    for (const Column& column : ParseColumns(kColumns))
        SendMessageA(List(), LVM_SETCOLUMNWIDTH, index++, Scale(column.width, dpi_));
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void CMarquelDlg::Paint(HDC dc) {
    RECT client{};
    GetClientRect(hwnd(), &client);
    BITMAP info{};
    if (background_ && GetObjectA(background_.get(), sizeof(info), &info)) {
        MemoryDc source(dc, background_.get());
        // The picture is flat, so stretching it to the scaled client keeps its edges clean.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 0, 0, client.right, client.bottom, source.get(), 0, 0, info.bmWidth, info.bmHeight,
                   SRCCOPY);
    } else {
        FillRect(dc, &client, backgroundBrush_.get());
    }
    const int band = Scale(kBandHeight, dpi_);
    const int iconSize = Scale(kTitleIconSize, dpi_);
    const int left = Scale(33, dpi_);
    UniqueIcon titleIcon(static_cast<HICON>(
        LoadImageA(instance_, MAKEINTRESOURCEA(IDI_MAIN), IMAGE_ICON, iconSize, iconSize, 0)));
    if (titleIcon)
        DrawIconEx(dc, left, (band - iconSize) / 2, titleIcon.get(), iconSize, iconSize, 0, nullptr,
                   DI_NORMAL);
    HGDIOBJ oldFont = SelectObject(dc, titleFont_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTitleColour);
    RECT title{left + iconSize + Scale(8, dpi_), 0, Scale(400, dpi_), band};
    DrawTextA(dc, "Tavrix", -1, &title, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

INT_PTR CMarquelDlg::HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) {
    switch (msg) {
        case WM_ERASEBKGND:
            handled = true;
            return TRUE;  // WM_PAINT covers the whole client area
        case WM_PAINT: {
            PaintDc paint(hwnd());
            Paint(paint.get());
            handled = true;
            return 0;
        }
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(w));
            handled = true;
            return 0;
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(w);
            HWND control = reinterpret_cast<HWND>(l);
            handled = true;
            if (control == Control(IDC_FEEDBACK)) {
                SetTextColor(dc, kTitleColour);
                SetBkColor(dc, kBandColour);
                return reinterpret_cast<INT_PTR>(bandBrush_.get());
            }
            SetTextColor(dc, control == Control(IDC_STATUS) ? kStatusColour : GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, kPageColour);
            return reinterpret_cast<INT_PTR>(backgroundBrush_.get());
        }
        case WM_CTLCOLORBTN:
            handled = true;
            return reinterpret_cast<INT_PTR>(backgroundBrush_.get());
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(w) == Control(IDC_FEEDBACK)) {
                SetCursor(LoadCursor(nullptr, IDC_HAND));
                SetWindowLongPtrA(hwnd(), DWLP_MSGRESULT, TRUE);
                handled = true;
                return TRUE;
            }
            return FALSE;
        case WM_QUERYDRAGICON:
            handled = true;
            return reinterpret_cast<INT_PTR>(bigIcon_.get());
        case WM_DPICHANGED: {
            const RECT* suggested = reinterpret_cast<const RECT*>(l);
            SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            ApplyDpi(HIWORD(w));
            handled = true;
            return 0;
        }
        case WM_HELP:  // F1 anywhere in the window
            handled = true;
            if (model_) model_->Help();
            return TRUE;
        case WM_RUN_ROBOT:
            handled = true;
            return model_ ? model_->OnRunRobotRequest(static_cast<std::int64_t>(l)) : 0;
        case WM_DESTROY:
            list_ = nullptr;  // its handle may name another window soon
            return 0;
        case WM_END_ROW_BATCH:
            EndBatch();
            handled = true;
            return 0;
        default:
            return 0;
    }
}

bool CMarquelDlg::OnCommand(int id, int code, HWND /*control*/) {
    if (!model_) return false;
    if (id == IDC_FEEDBACK) {
        if (code == STN_CLICKED) model_->Feedback();
        return true;
    }
    if (code != BN_CLICKED) return false;
    switch (id) {
        case IDC_RUN:
            model_->Run();
            return true;
        case IDC_SCHEDULE:
            model_->Schedule();
            return true;
        case IDC_OPTIONS:
            model_->Options();
            return true;
        case IDC_HELP_BUTTON:
            model_->Help();
            return true;
        case IDC_RECORD:
            model_->Record();
            return true;
        case IDC_EDIT:
            model_->Edit();
            return true;
        case IDC_REMOVE:
            model_->Remove();
            return true;
        case IDC_SHARE:
            model_->Share();
            return true;
        default:
            return false;
    }
}

LRESULT CMarquelDlg::OnNotify(const NMHDR& header, bool& handled) {
    if (header.idFrom != IDC_ROBOT_LIST || !model_) return 0;
    if (header.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        handled = true;
        return model_->OnItemChanged(change.iItem, change.uOldState, change.uNewState);
    }
    if (header.code == LVN_GETINFOTIPA) {
        auto& tip = const_cast<NMLVGETINFOTIPA&>(reinterpret_cast<const NMLVGETINFOTIPA&>(header));
        if (tip.iItem >= 0 && static_cast<std::size_t>(tip.iItem) < rowNotes_.size() &&
            !rowNotes_[tip.iItem].empty() && tip.pszText && tip.cchTextMax > 0) {
            lstrcpynA(tip.pszText, rowNotes_[tip.iItem].c_str(), tip.cchTextMax);
        }
        handled = true;
        return 0;
    }
    return 0;
}

void CMarquelDlg::OnTimer(UINT_PTR id) {
    if (model_) model_->OnTimer(static_cast<int>(id));
}

bool CMarquelDlg::OnClose() {
    if (model_) model_->OnCancel();
    return true;
}

WindowId CMarquelDlg::Handle() {
    return ToWindowId(hwnd());
}

void CMarquelDlg::BeginBatch() {
    if (batching_) return;
    batching_ = true;
    SendMessageA(List(), WM_SETREDRAW, FALSE, 0);
    PostMessageA(hwnd(), WM_END_ROW_BATCH, 0, 0);
}

void CMarquelDlg::EndBatch() {
    if (!batching_) return;
    batching_ = false;
    SendMessageA(List(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(List(), nullptr, TRUE);
}

void CMarquelDlg::DeleteAllRows() {
    BeginBatch();
    SendMessageA(List(), LVM_DELETEALLITEMS, 0, 0);
    rowNotes_.clear();
}

void CMarquelDlg::SetCellText(int row, int column, const std::string& text) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(List(), LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

void CMarquelDlg::AppendRow(const RobotRowTexts& texts) {
    BeginBatch();
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(rowNotes_.size());
    item.pszText = const_cast<char*>("");
    const int row =
        static_cast<int>(SendMessageA(List(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0) return;
    rowNotes_.insert(rowNotes_.begin() + row, std::string());
    SetRowTexts(row, texts);
}

void CMarquelDlg::SetRowTexts(int row, const RobotRowTexts& texts) {
    SetCellText(row, 1, texts.name);
    SetCellText(row, 2, texts.startKey);
    SetCellText(row, 3, texts.endKey);
    SetCellText(row, 4, texts.description);
}

void CMarquelDlg::DeleteRow(int row) {
    if (!SendMessageA(List(), LVM_DELETEITEM, row, 0)) return;
    if (row >= 0 && static_cast<std::size_t>(row) < rowNotes_.size())
        rowNotes_.erase(rowNotes_.begin() + row);
}

void CMarquelDlg::SetRowChecked(int row, bool checked) {
    LVITEMA item{};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(checked ? kCheckedImage : 1);
    SendMessageA(List(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

void CMarquelDlg::SetRowHotkeyNote(int row, const std::string& note) {
    if (row < 0 || static_cast<std::size_t>(row) >= rowNotes_.size()) return;
    rowNotes_[row] = note;
    // The Enable column holds only the check box; a refused hotkey puts a mark beside it.
    SetCellText(row, 0, note.empty() ? "" : "!");
}

void CMarquelDlg::SetStatusText(const std::string& text) {
    SetWindowTextA(Control(IDC_STATUS), text.c_str());
    ShowWindow(Control(IDC_STATUS), text.empty() ? SW_HIDE : SW_SHOWNA);
}

int CMarquelDlg::SelectedRow() {
    return static_cast<int>(SendMessageA(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool CMarquelDlg::IsVisible() {
    return IsWindowVisible(hwnd()) != 0;
}
bool CMarquelDlg::IsMinimized() {
    return IsIconic(hwnd()) != 0;
}

void CMarquelDlg::ShowAndActivate() {
    ShowWindow(hwnd(), SW_SHOWNORMAL);
    SetFocus(hwnd());
    SetForegroundWindow(hwnd());
}

void CMarquelDlg::Hide() {
    ShowWindow(hwnd(), SW_HIDE);
}
void CMarquelDlg::Minimize() {
    ShowWindow(hwnd(), SW_MINIMIZE);
}
void CMarquelDlg::Restore() {
    ShowWindow(hwnd(), SW_RESTORE);
}

void CMarquelDlg::StartTimer(int id, unsigned periodMs) {
    SetTimer(hwnd(), static_cast<UINT_PTR>(id), periodMs, nullptr);
}
void CMarquelDlg::StopTimer(int id) {
    KillTimer(hwnd(), static_cast<UINT_PTR>(id));
}

void CMarquelDlg::RemoveTrayIcon() {
    if (tray_) tray_->Remove();
}

void CMarquelDlg::OpenAboutBox() {
    if (!model_) return;
    CMarquelAboutDlg about(*model_);
    about.RunModal(instance_, IDD_ABOUT, hwnd());
}

void CMarquelDlg::PostQuit(int exitCode) {
    quitPosted_ = true;
    exitCode_ = exitCode;
    PostQuitMessage(exitCode);
}

bool CMarquelDlg::ShowHelpFile(const std::string& path) {
    return helpViewer_.Show(hwnd(), path);
}

bool CMarquelDlg::OpenAddress(const std::string& address) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(hwnd(), "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

void CMarquelDlg::ShowTips(CTipsOfTheDay& tips) {
    CDoYouKnowDlg dialog(tips);
    dialog.RunModal(instance_, IDD_TIPS, hwnd());
}

void CMarquelDlg::OpenOptions() {
    if (!model_) return;
    COptionsModel options(model_->platform(), model_->robotFolder(), kTavrixVersionFeed);
    COptionsDlg dialog(instance_, *model_, options);
    dialog.RunModal(instance_, IDD_OPTIONS, hwnd());
    if (dialog.addRobot()) model_->AdvancedInput();
}

void CMarquelDlg::OpenSharePage(const std::string& robotPath) {
    if (!model_) return;
    CRobotUploadDlg dialog(model_->platform(), model_->programFolder(), robotPath);
    dialog.RunModal(instance_, IDD_ROBOT_UPLOAD, hwnd());
}

}  // namespace tavrix::win32
