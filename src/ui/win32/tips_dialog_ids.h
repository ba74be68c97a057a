// Resource and control identifiers of the tips dialog.
#pragma once

#define IDD_TIPS 208
#define IDC_TIP_TEXT 1081
#define IDC_NEXT_TIP 1138
#define IDC_TIPS_DO_NOT_SHOW 1139
