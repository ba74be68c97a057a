// Resource and control identifiers of the schedule wizard and its six pages. The pages are dialogs of their
// own, so the same control identifier may stand on several of them.
#pragma once

#define IDD_SCHEDULE_WIZARD 188
#define IDD_SCHEDULE_KIND 189
#define IDD_SCHEDULE_DAILY 190
#define IDD_SCHEDULE_WEEKLY 191
#define IDD_SCHEDULE_MONTHLY 192
#define IDD_SCHEDULE_ONCE 193
#define IDD_SCHEDULE_ACCOUNT 194

// The wizard.
#define IDC_WIZARD_PAGE_AREA 1073
#define IDC_WIZARD_NEXT 1074
#define IDC_WIZARD_BACK 1075
#define IDC_WIZARD_CANCEL 1103

// The kind page.
#define IDC_KIND_DAILY 1075
#define IDC_KIND_WEEKLY 1041
#define IDC_KIND_MONTHLY 1042
#define IDC_KIND_ONCE 1076
#define IDC_KIND_STARTUP 1044
#define IDC_KIND_LOGON 1045

// Shared by the timed pages.
#define IDC_PAGE_TIME 1078
#define IDC_PAGE_DATE 1084
#define IDC_PAGE_NUMBER 1081
#define IDC_PAGE_SPIN 1083

// The daily page.
#define IDC_DAILY_DAILY 1075
#define IDC_DAILY_WEEKDAYS 1079
#define IDC_DAILY_EVERY 1080
#define IDC_DAILY_DAYS_LABEL 1114

// The weekly page: Monday to Sunday.
#define IDC_WEEK_MONDAY 1085
#define IDC_WEEKS_LABEL 1115

// The monthly page.
#define IDC_MONTHLY_DAY 1093
#define IDC_MONTHLY_THE 1094
#define IDC_MONTHLY_WHICH 1095
#define IDC_MONTHLY_WEEKDAY 1082

// The account page.
#define IDC_ACCOUNT_CURRENT 1040
#define IDC_ACCOUNT_OTHER 1043
#define IDC_ACCOUNT_USER 1096
#define IDC_ACCOUNT_PASSWORD 1099
#define IDC_ACCOUNT_CONFIRM 1101
#define IDC_ACCOUNT_USER_LABEL 1110
#define IDC_ACCOUNT_PASSWORD_LABEL 1111
#define IDC_ACCOUNT_CONFIRM_LABEL 1112
#define IDC_ACCOUNT_NOTE 1113
