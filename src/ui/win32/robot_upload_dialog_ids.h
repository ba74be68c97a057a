// Resource and control identifiers of the share page's window.
#pragma once

#define IDD_ROBOT_UPLOAD 301
#define IDC_UPLOAD_PLACE 1302
