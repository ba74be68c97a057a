// Resource and control identifiers of the record dialog.
#pragma once

#define IDD_RECORD_ROBOT 170
#define IDC_RECORD_START 1301
#define IDC_RECORD_STOP 1302
#define IDC_RECORD_DETAIL_MOVES 1303
#define IDC_RECORD_DETAIL_NOTE 1304
#define IDC_RECORD_HELP 1305
