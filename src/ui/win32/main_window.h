// The main window as the user sees it: the robot list, the command buttons and the title band. Every decision
// is the model's; this window shows what the model asks and reports what the user does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_window.h"
#include "ui/main_window_model.h"
#include "ui/main_window_view.h"
#include "ui/win32/help_viewer.h"
#include "ui/win32/main_dialog_ids.h"
#include "ui/win32/tray_icon.h"

namespace tavrix::win32 {

// A second instance asks for a robot run with this message; lParam is the robot's robot folder index.
inline constexpr UINT WM_RUN_ROBOT = WM_USER + 2;

class CMarquelDlg : public Dialog, public MainWindowView {
  public:
    explicit CMarquelDlg(HINSTANCE instance) : instance_(instance) {}
    ~CMarquelDlg() override;

    // The model is made over this view, so it comes after construction, before Create.
    void SetModel(CMainWindowModel* model) { model_ = model; }
    void SetTray(CTrayIcon* tray) { tray_ = tray; }
    // The modeless dialog, not yet shown.
    HWND Create();
    // PostQuit was called (also when a robot run took the quit message from the queue).
    bool quitPosted() const { return quitPosted_; }
    int exitCode() const { return exitCode_; }

    // MainWindowView
    WindowId Handle() override;
    void DeleteAllRows() override;
    void AppendRow(const RobotRowTexts& texts) override;
    void SetRowTexts(int row, const RobotRowTexts& texts) override;
    void DeleteRow(int row) override;
    void SetRowChecked(int row, bool checked) override;
    void SetRowHotkeyNote(int row, const std::string& note) override;
    void SetStatusText(const std::string& text) override;
    int SelectedRow() override;
    bool IsVisible() override;
    bool IsMinimized() override;
    void ShowAndActivate() override;
    void Hide() override;
    void Minimize() override;
    void Restore() override;
    void StartTimer(int id, unsigned periodMs) override;
    void StopTimer(int id) override;
    void RemoveTrayIcon() override;
    void OpenAboutBox() override;
    void PostQuit(int exitCode) override;
    bool ShowHelpFile(const std::string& path) override;
    bool OpenAddress(const std::string& address) override;
    void ShowTips(CTipsOfTheDay& tips) override;
    void OpenOptions() override;
    void OpenSharePage(const std::string& robotPath) override;

  protected:
    bool OnInit() override;
    bool OnCommand(int id, int code, HWND control) override;
    LRESULT OnNotify(const NMHDR& header, bool& handled) override;
    void OnTimer(UINT_PTR id) override;
    bool OnClose() override;
    INT_PTR HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) override;

  private:
    HWND Control(int id) const { return GetDlgItem(hwnd(), id); }
    // Kept from the start: under Wine every GetDlgItem asks the server for the dialog's children, six times
    // per row of a 10 000-row list otherwise.
    HWND List() const { return list_; }
    void SetUpList();
    void SetUpTooltips();
    // Fonts, pictures, control positions and column widths for the DPI of the window's monitor.
    void ApplyDpi(UINT dpi);
    void LayOut();
    void Paint(HDC dc);
    void SetCellText(int row, int column, const std::string& text);
    // Rows are added many at a time (10 000 robots at a start): the list draws once after the batch.
    void BeginBatch();
    void EndBatch();

    HINSTANCE instance_;
    CMainWindowModel* model_ = nullptr;
    CTrayIcon* tray_ = nullptr;
    HWND list_ = nullptr;  // the robot list, a child that lives as long as the window
    UINT dpi_ = 96;
    UniqueBitmap background_;
    UniqueFont font_;
    UniqueFont titleFont_;
    UniqueFont linkFont_;
    UniqueBrush backgroundBrush_;
    UniqueBrush bandBrush_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    std::vector<UniqueIcon> pictures_;
    UniqueWindow tooltips_;
    HelpViewer helpViewer_;
    std::vector<std::string> rowNotes_;  // the hotkey note of each row, in row order
    bool batching_ = false;
    bool quitPosted_ = false;
    int exitCode_ = 0;
};

}  // namespace tavrix::win32
