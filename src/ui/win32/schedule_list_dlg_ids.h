// Resource and control identifiers of the schedule list.
#pragma once

#define IDD_SCHEDULE_LIST 196
#define IDC_SCHEDULE_LIST 1107
#define IDC_SCHEDULE_MODIFY 1108
#define IDC_SCHEDULE_DELETE 1109
