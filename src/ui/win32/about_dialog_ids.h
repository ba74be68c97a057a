// Resource and control identifiers of the about box.
#pragma once

#define IDD_ABOUT 130
#define IDC_ABOUT_ICON 1201
#define IDC_ABOUT_PRODUCT 1202
#define IDC_ABOUT_VERSION 1203
#define IDC_ABOUT_SUPPORT 1204
#define IDC_ABOUT_SALES 1205
#define IDC_ABOUT_WEB 1206
