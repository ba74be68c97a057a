#include "ui/win32/schedule_list_dlg.h"

#include <commctrl.h>

#include "ui/win32/dpi.h"
#include "ui/win32/schedule_list_dlg_ids.h"

namespace tavrix::win32 {

bool CScheduleListDlg::OnInit() {
    HWND list = GetDlgItem(hwnd(), IDC_SCHEDULE_LIST);
    ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    const UINT dpi = DpiOf(hwnd());
    int index = 0;
    for (const ListColumn& column : ParseListColumns(kScheduleListColumns)) {
        LVCOLUMNA c{};
        c.mask = LVCF_TEXT | LVCF_WIDTH;
        c.pszText = const_cast<char*>(column.title.c_str());
        c.cx = Scale(column.width, dpi);
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index++), reinterpret_cast<LPARAM>(&c));
    }
    FillRows();
    return true;
}

void CScheduleListDlg::FillRows() {
    HWND list = GetDlgItem(hwnd(), IDC_SCHEDULE_LIST);
    ListView_DeleteAllItems(list);
    int row = 0;
    for (const std::vector<std::string>& cells : model_.Rows()) {
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            item.iSubItem = static_cast<int>(column);
            item.pszText = const_cast<char*>(cells[column].c_str());
            SendMessageA(list, column == 0 ? LVM_INSERTITEMA : LVM_SETITEMTEXTA, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(&item));
        }
        ++row;
    }
}

bool CScheduleListDlg::OnCommand(int id, int, HWND) {
    switch (id) {
        case IDC_SCHEDULE_MODIFY:
            model_.SetOwner(WindowId{reinterpret_cast<std::uintptr_t>(hwnd())});
            model_.Modify();
            return true;
        case IDC_SCHEDULE_DELETE:
            if (model_.Delete()) FillRows();
            return true;
        case IDOK:
            EndDialog(IDOK);
            return true;
        default:
            return false;
    }
}

}  // namespace tavrix::win32
