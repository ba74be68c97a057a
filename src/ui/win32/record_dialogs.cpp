#include "ui/win32/record_dialogs.h"

#include "ui/win32/record_robot_dlg_ids.h"

namespace tavrix::win32 {

std::optional<Recording> Win32RecordDialogs::Record(bool hidden) {
    CRecordRobotDlg dialog(platform_, hook_, hidden);
    // Owned by the main window, the dialog would vanish with it down to the task bar; it stands alone, and
    // the main window takes no input until it has closed, as an owner would.
    const HWND main = mainWindow_();
    const bool wasEnabled = main && IsWindowEnabled(main);
    if (wasEnabled) EnableWindow(main, FALSE);
    open_ = &dialog;
    // A quit request ends the dialog's loop; the dialog then goes, and the hook with it.
    const INT_PTR result = dialog.RunModal(instance_, IDD_RECORD_ROBOT, nullptr);
    open_ = nullptr;
    if (wasEnabled) EnableWindow(main, TRUE);
    if (result != IDOK) return std::nullopt;
    return Recording{dialog.Lines(), dialog.WindowRecords()};
}

void Win32RecordDialogs::StopHidden() {
    if (open_) open_->Stop();
}

void Win32RecordDialogs::ServeUntil(const std::function<bool()>& done) {
    MSG msg;
    while (!done()) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // Left for the program's own loop, which ends on it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (got < 0) return;
        const HWND main = mainWindow_();
        if (main && IsDialogMessageA(main, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

}  // namespace tavrix::win32
