#include "ui/win32/schedule_windows.h"

#include <commctrl.h>

#include "ui/win32/schedule_list_dlg.h"
#include "ui/win32/schedule_list_dlg_ids.h"
#include "ui/win32/schedule_robot_dlg.h"
#include "ui/win32/schedule_robot_dlg_ids.h"

namespace tavrix::win32 {

void Win32ScheduleWindows::OpenScheduleList(const RobotScheduleTexts& texts) {
    CScheduleListModel model(scheduler_, texts);
    CScheduleListDlg dialog(model);
    dialog.RunModal(instance_, IDD_SCHEDULE_LIST, owner_);
}

void Win32ScheduleWindows::OpenScheduleWizard(const std::string& robotName) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_DATE_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    CScheduleWizardModel model(scheduler_, dialogs_, robotName, programPath_);
    CScheduleRobotDlg dialog(model, system_);
    dialog.RunModal(instance_, IDD_SCHEDULE_WIZARD, owner_);
}

}  // namespace tavrix::win32
