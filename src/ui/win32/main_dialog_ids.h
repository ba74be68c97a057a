// Resource and control identifiers of the main window, its tray icon and menu. Other programs find the
// window by these numbers, so they never change.
#pragma once

#define IDD_MAIN 102
#define IDI_MAIN 128
#define IDR_TRAY_MENU 129
#define IDI_TRAY 131
#define IDB_BACKGROUND 132

// Button pictures.
#define IDI_RUN 133
#define IDI_EDIT 135
#define IDI_HELP 136
#define IDI_OPTIONS 137
#define IDI_REMOVE 138
#define IDI_SHARE 186
#define IDI_SCHEDULE 195
#define IDI_RECORD 207

// Controls of the main window.
#define IDC_SCHEDULE 999
#define IDC_ROBOT_LIST 1001
#define IDC_RUN 1002
#define IDC_OPTIONS 1003
#define IDC_HELP_BUTTON 1004
#define IDC_EDIT 1006
#define IDC_REMOVE 1007
#define IDC_SHARE 1008
#define IDC_RECORD 1009
#define IDC_FEEDBACK 1135
// The line under the list that tells about hotkeys the system refused.
#define IDC_STATUS 1140

// Commands of the tray menu.
#define ID_TRAY_SHOW 32771
#define ID_TRAY_HIDE 32772
#define ID_TRAY_HELP 32773
#define ID_TRAY_ABOUT 32774
#define ID_TRAY_EXIT 32775
