// Resource and control identifiers of the Options dialog and of the update check it opens.
#pragma once

#define IDD_OPTIONS 197
#define IDC_CHECK_NOW 1110
#define IDC_EXPORT 1111
#define IDC_IMPORT 1112
#define IDC_ADVANCED_INPUT 1120

#define IDD_UPDATE_CHECK 300
#define IDC_UPDATE_CHECK_TEXT 1301
