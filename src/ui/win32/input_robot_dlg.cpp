#include "ui/win32/input_robot_dlg.h"

#include <commctrl.h>

#include <set>
#include <vector>

#include <shellapi.h>

#include "app/maker_addresses.h"
#include "base/app_title.h"
#include "platform/path.h"
#include "platform/win32/win32_handles.h"
#include "record/record_session.h"
#include "ui/main_window_model.h"
#include "ui/win32/dpi.h"
#include "ui/win32/check_msg_box_dlg.h"
#include "ui/win32/colour_picker_dlg.h"
#include "ui/win32/input_robot_dlg_ids.h"
#include "ui/win32/measure_path_dlg.h"
#include "ui/win32/record_robot_dlg.h"
#include "ui/win32/record_robot_dlg_ids.h"
#include "ui/win32/repeat_option_dlg.h"

namespace tavrix::win32 {

namespace {

constexpr UINT_PTR kTimerRecordButton = 1030;
constexpr UINT kRecordButtonDelayMs = 20;
constexpr UINT_PTR kTimerMousePosition = 1;
constexpr UINT kMousePositionPeriodMs = 100;
constexpr UINT_PTR kListSubclassId = 0x4C53;
// The panels' pointer hotkeys, on the editor's own window while it is open: Ctrl+Alt+P copies the pointer's
// position into "Mouse move to", Ctrl+Alt+C into the colour compare point. Another program holding one
// leaves it without effect.
constexpr int kHotkeyMovePoint = 1;
constexpr int kHotkeyColourPoint = 2;

constexpr COLORREF kLinkColour = RGB(0, 0, 238);
constexpr int kStepsColumnWidth = 40;
constexpr int kDescriptionColumnWidth = 400;

}  // namespace

CInputRobotDlg::CInputRobotDlg(Platform& platform, InputHook& hook, CRobotEditorModel& model)
    : platform_(platform), hook_(hook), model_(model) {}

CInputRobotDlg::~CInputRobotDlg() = default;

bool CInputRobotDlg::OnInit() {
    model_.SetOwner(ToWindowId(hwnd()));
    SetWindowTextA(hwnd(), model_.Title());
    SetUpControls();
    ShowFields(model_.InitialFields());
    EnableWindow(GetDlgItem(hwnd(), IDC_USE_SIMILAR_WIN), model_.SimilarWindowsEnabledAtOpen());
    SetDlgItemTextA(hwnd(), IDC_REPEAT_SUMMARY, model_.RepeatSummaryText().c_str());
    ShowRows();
    SetTimer(hwnd(), kTimerMousePosition, kMousePositionPeriodMs, nullptr);
    RegisterHotKey(hwnd(), kHotkeyMovePoint, MOD_CONTROL | MOD_ALT, 'P');
    RegisterHotKey(hwnd(), kHotkeyColourPoint, MOD_CONTROL | MOD_ALT, 'C');
    if (model_.mode() == RobotEditorMode::Record) SetTimer(hwnd(), kTimerRecordButton, kRecordButtonDelayMs, nullptr);
    return true;
}

void CInputRobotDlg::SetUpControls() {
    HWND list = GetDlgItem(hwnd(), IDC_ACTION_LIST);
    ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    const UINT dpi = DpiOf(hwnd());
    column.cx = Scale(kStepsColumnWidth, dpi);
    column.pszText = const_cast<char*>("Steps");
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    column.cx = Scale(kDescriptionColumnWidth, dpi);
    column.pszText = const_cast<char*>("Robot Actions Description");
    SendMessageA(list, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
    SetWindowSubclass(list, ListKeys, kListSubclassId, reinterpret_cast<DWORD_PTR>(this));

    SetCombo(IDC_SPEED_OPTION, {kSpeedOriginalText, kSpeedFasterText}, 0);
    startKey_.Attach(GetDlgItem(hwnd(), IDC_START_HOTKEY));
    endKey_.Attach(GetDlgItem(hwnd(), IDC_END_HOTKEY));
    keyToPress_.Attach(GetDlgItem(hwnd(), IDC_KEY_TO_PRESS));
    startKey_.SetHotkeyMode(true);
    endKey_.SetHotkeyMode(true);

    SetCombo(IDC_KEY_OPTION, kPressOptions, 0);
    SetCombo(IDC_CLICK_OPTION, kClickOptions, 0);
    SetCombo(IDC_WAIT_UNIT, kWaitUnits, 0);
    SetCombo(IDC_COLOUR_COMPARISON, kComparisons, 0);
    const std::vector<ColourItem> colours = InitialColourItems();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        SendDlgItemMessageA(hwnd(), IDC_COLOUR_LIST, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colours[i].text.c_str()));
        SendDlgItemMessageA(hwnd(), IDC_COLOUR_LIST, CB_SETITEMDATA, i, colours[i].colour);
    }
    SendDlgItemMessageA(hwnd(), IDC_COLOUR_LIST, CB_SETCURSEL, 0, 0);
    SetCount(IDC_KEY_COUNT, IDC_KEY_COUNT_SPIN, kMaxPressCount);
    SetCount(IDC_CLICK_COUNT, IDC_CLICK_COUNT_SPIN, kMaxClickCount);
    SetCount(IDC_WAIT_COUNT, IDC_WAIT_COUNT_SPIN, kMaxWaitCount);
    SetCount(IDC_LOOP_COUNT, IDC_LOOP_COUNT_SPIN, kMaxLoopCount);
    for (int id : {IDC_MOVE_X, IDC_MOVE_Y, IDC_RELATIVE_X, IDC_RELATIVE_Y, IDC_COLOUR_X, IDC_COLOUR_Y}) {
        SetDlgItemTextA(hwnd(), id, "0");
    }
    CheckRadioButton(hwnd(), IDC_COLOUR_AT_MOUSE, IDC_COLOUR_AT_POINT, IDC_COLOUR_AT_MOUSE);
}

void CInputRobotDlg::ShowFields(const EditorFields& fields) {
    SetDlgItemTextA(hwnd(), IDC_ROBOT_NAME, fields.name.c_str());
    SetDlgItemTextA(hwnd(), IDC_START_HOTKEY, fields.startKey.c_str());
    SetDlgItemTextA(hwnd(), IDC_END_HOTKEY, fields.endKey.c_str());
    SetDlgItemTextA(hwnd(), IDC_ROBOT_DESCRIPTION, fields.description.c_str());
    SendDlgItemMessageA(hwnd(), IDC_SPEED_OPTION, CB_SETCURSEL, static_cast<WPARAM>(fields.speedIndex), 0);
    CheckDlgButton(hwnd(), IDC_USE_SIMILAR_WIN, fields.useSimilarWindows ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(hwnd(), IDC_USE_REC_WIN, fields.useRecordedWindows ? BST_CHECKED : BST_UNCHECKED);
}

EditorFields CInputRobotDlg::ReadFields() const {
    EditorFields fields;
    fields.name = Text(IDC_ROBOT_NAME);
    fields.startKey = Text(IDC_START_HOTKEY);
    fields.endKey = Text(IDC_END_HOTKEY);
    fields.description = Text(IDC_ROBOT_DESCRIPTION);
    fields.speedIndex = static_cast<int>(SendDlgItemMessageA(hwnd(), IDC_SPEED_OPTION, CB_GETCURSEL, 0, 0));
    fields.useSimilarWindows = IsDlgButtonChecked(hwnd(), IDC_USE_SIMILAR_WIN) == BST_CHECKED;
    fields.useRecordedWindows = IsDlgButtonChecked(hwnd(), IDC_USE_REC_WIN) == BST_CHECKED;
    return fields;
}

std::string CInputRobotDlg::Text(int id) const {
    HWND control = GetDlgItem(hwnd(), id);
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

void CInputRobotDlg::SetCombo(int id, const std::vector<std::string>& items, int selected) {
    SendDlgItemMessageA(hwnd(), id, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
        SendDlgItemMessageA(hwnd(), id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    SendDlgItemMessageA(hwnd(), id, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

std::string CInputRobotDlg::ComboText(int id) const {
    // A drop-down list's window text is its selected item; a drop-down's is what was chosen or typed.
    return Text(id);
}

void CInputRobotDlg::SetCount(int edit, int spin, int maximum) {
    SendDlgItemMessageA(hwnd(), spin, UDM_SETRANGE32, 1, maximum);
    SendDlgItemMessageA(hwnd(), spin, UDM_SETPOS32, 0, 1);
    SetDlgItemTextA(hwnd(), edit, "1");
}

int CInputRobotDlg::Count(int edit, int maximum) const {
    return CountFromText(Text(edit), maximum);
}

// --- The action list ---

void CInputRobotDlg::ShowRows() {
    HWND list = GetDlgItem(hwnd(), IDC_ACTION_LIST);
    const CActionListModel& actions = model_.actions();
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(list);
    for (int row = 0; row < actions.size(); ++row) {
        std::string step = CActionListModel::StepText(row);
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = step.data();
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        std::string description = actions.rows()[static_cast<std::size_t>(row)];
        item.iSubItem = 1;
        item.pszText = description.data();
        SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
    for (int row : actions.selected()) ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
    if (actions.focused() >= 0) ListView_SetItemState(list, actions.focused(), LVIS_FOCUSED, LVIS_FOCUSED);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    if (actions.visibleRow() >= 0) ListView_EnsureVisible(list, actions.visibleRow(), FALSE);
    InvalidateRect(list, nullptr, TRUE);
}

void CInputRobotDlg::ReadSelection() {
    HWND list = GetDlgItem(hwnd(), IDC_ACTION_LIST);
    std::set<int> selected;
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(list, row, LVNI_SELECTED)) {
        selected.insert(row);
    }
    model_.actions().SetSelection(selected);
}

void CInputRobotDlg::Insert(const std::optional<std::string>& description) {
    if (description) InsertRows({*description});
}

void CInputRobotDlg::InsertRows(const std::vector<std::string>& descriptions) {
    ReadSelection();
    const bool atSelection = !model_.actions().selected().empty();
    model_.InsertActions(descriptions);
    ShowRows();
    if (atSelection) SetFocus(GetDlgItem(hwnd(), IDC_ACTION_LIST));
}

void CInputRobotDlg::RunListCommand(int id) {
    ReadSelection();
    switch (id) {
        case IDC_ACTION_UP:
            model_.MoveUp();
            break;
        case IDC_ACTION_DOWN:
            model_.MoveDown();
            break;
        case IDC_ACTION_DELETE: {
            CheckBoxQuestion question(hwnd());
            model_.DeleteSelected(question);
            break;
        }
        default:
            break;
    }
    ShowRows();
}

// The list's own keys: Delete, Ctrl+Up and Ctrl+Down move and delete rows, Ctrl+Z and Ctrl+Y undo and redo.
LRESULT CALLBACK CInputRobotDlg::ListKeys(HWND window, UINT msg, WPARAM w, LPARAM l, UINT_PTR /*id*/,
                                          DWORD_PTR self) {
    auto* dialog = reinterpret_cast<CInputRobotDlg*>(self);
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (msg == WM_KEYDOWN) {
        if (ctrl && (w == VK_UP || w == VK_DOWN)) {
            dialog->RunListCommand(w == VK_UP ? IDC_ACTION_UP : IDC_ACTION_DOWN);
            return 0;
        }
        if (ctrl && (w == 'Z' || w == 'Y')) {
            CActionListModel& actions = dialog->model_.actions();
            if (w == 'Z' ? actions.Undo() : actions.Redo()) dialog->ShowRows();
            return 0;
        }
    }
    if (msg == WM_KEYUP && w == VK_DELETE) {
        dialog->RunListCommand(IDC_ACTION_DELETE);
        return 0;
    }
    if (msg == WM_NCDESTROY) RemoveWindowSubclass(window, ListKeys, kListSubclassId);
    return DefSubclassProc(window, msg, w, l);
}

// --- Commands ---

bool CInputRobotDlg::OnCommand(int id, int code, HWND /*control*/) {
    switch (id) {
        case IDOK:
            Save();
            return true;
        case IDC_ACTION_UP:
        case IDC_ACTION_DOWN:
        case IDC_ACTION_DELETE:
            if (code == BN_CLICKED) RunListCommand(id);
            return true;
        case IDC_REPEAT_OPTIONS:
            if (code == BN_CLICKED) OpenRepeatOptions();
            return true;
        case IDC_USE_REC_WIN:
            if (code == BN_CLICKED) {
                EnableWindow(GetDlgItem(hwnd(), IDC_USE_SIMILAR_WIN),
                             CRobotEditorModel::SimilarWindowsEnabled(IsDlgButtonChecked(hwnd(), IDC_USE_REC_WIN) ==
                                                                      BST_CHECKED));
            }
            return true;
        case IDC_START_RECORD:
            if (code == BN_CLICKED) StartRecording();
            return true;
        case IDC_MEASURE_LINK:
            if (code == STN_CLICKED) MeasurePath();
            return true;
        case IDC_GET_COLOUR_LINK:
            if (code == STN_CLICKED) PickColour();
            return true;
        case IDC_MOUSE_HELP_LINK:
        case IDC_COLOUR_HELP_LINK:
            if (code == STN_CLICKED) OpenHelp();
            return true;
        case IDC_COLOUR_AT_MOUSE:
        case IDC_COLOUR_AT_POINT: {
            const bool point = IsDlgButtonChecked(hwnd(), IDC_COLOUR_AT_POINT) == BST_CHECKED;
            EnableWindow(GetDlgItem(hwnd(), IDC_COLOUR_X), point);
            EnableWindow(GetDlgItem(hwnd(), IDC_COLOUR_Y), point);
            return true;
        }
        default:
            if (code == BN_CLICKED) OnPanelCommand(id);
            return false;
    }
}

void CInputRobotDlg::OnPanelCommand(int id) {
    switch (id) {
        case IDC_KEY_INSERT:
            Insert(KeyAction(ComboText(IDC_KEY_OPTION), Text(IDC_KEY_TO_PRESS), Count(IDC_KEY_COUNT, kMaxPressCount)));
            break;
        case IDC_CLICK_INSERT:
            Insert(MouseClickAction(ComboText(IDC_CLICK_OPTION), Count(IDC_CLICK_COUNT, kMaxClickCount)));
            break;
        case IDC_MOVE_INSERT:
            Insert(MouseMoveAction(Text(IDC_MOVE_X), Text(IDC_MOVE_Y)));
            break;
        case IDC_RELATIVE_INSERT:
            Insert(RelativeMoveAction(Text(IDC_RELATIVE_X), Text(IDC_RELATIVE_Y)));
            break;
        case IDC_WAIT_INSERT:
            Insert(WaitAction(Count(IDC_WAIT_COUNT, kMaxWaitCount), ComboText(IDC_WAIT_UNIT)));
            break;
        case IDC_INPUT_TEXT_INSERT:
            Insert(InputTextAction(Text(IDC_INPUT_TEXT)));
            break;
        case IDC_TAG_INSERT: {
            const std::size_t known = other_.tags().size();
            Insert(other_.InsertTag(Text(IDC_TAG_NAME)));
            if (other_.tags().size() != known) {
                SendDlgItemMessageA(hwnd(), IDC_SWITCH_TAG, CB_ADDSTRING, 0,
                                    reinterpret_cast<LPARAM>(other_.tags().back().c_str()));
            }
            break;
        }
        case IDC_SWITCH_INSERT:
            Insert(SwitchToTagAction(ComboText(IDC_SWITCH_TAG)));
            break;
        case IDC_LOOP_START:
            Insert(other_.StartLoop(Count(IDC_LOOP_COUNT, kMaxLoopCount)));
            break;
        case IDC_LOOP_END:
            Insert(std::string(kEndLoopAction));
            break;
        case IDC_COLOUR_INSERT: {
            ColourCompare compare;
            compare.followingPoint = IsDlgButtonChecked(hwnd(), IDC_COLOUR_AT_POINT) == BST_CHECKED;
            compare.x = Text(IDC_COLOUR_X);
            compare.y = Text(IDC_COLOUR_Y);
            compare.comparison = ComboText(IDC_COLOUR_COMPARISON);
            compare.colourText = ComboText(IDC_COLOUR_LIST);
            InsertRows(ColourCompareRows(compare));
            break;
        }
        default:
            break;
    }
}

void CInputRobotDlg::OnTimer(UINT_PTR id) {
    if (id == kTimerMousePosition) {
        ShowMousePosition();
        return;
    }
    if (id == kTimerRecordButton) {
        KillTimer(hwnd(), kTimerRecordButton);
        StartRecording();
    }
}

bool CInputRobotDlg::IsLink(HWND control) const {
    const int id = GetDlgCtrlID(control);
    return id == IDC_MEASURE_LINK || id == IDC_GET_COLOUR_LINK || id == IDC_MOUSE_HELP_LINK ||
           id == IDC_COLOUR_HELP_LINK;
}

INT_PTR CInputRobotDlg::HandleMessage(UINT msg, WPARAM w, LPARAM l, bool& handled) {
    if (msg == WM_CTLCOLORSTATIC && IsLink(reinterpret_cast<HWND>(l))) {
        SetTextColor(reinterpret_cast<HDC>(w), kLinkColour);
        SetBkMode(reinterpret_cast<HDC>(w), TRANSPARENT);
        handled = true;
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    if (msg == WM_SETCURSOR && IsLink(reinterpret_cast<HWND>(w))) {
        SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)));  // IDC_HAND
        handled = true;
        return TRUE;
    }
    if (msg == WM_HELP) {  // F1 anywhere in the editor
        handled = true;
        OpenHelpFile();
        return TRUE;
    }
    if (msg == WM_DESTROY) {
        UnregisterHotKey(hwnd(), kHotkeyMovePoint);
        UnregisterHotKey(hwnd(), kHotkeyColourPoint);
        return 0;
    }
    if (msg != WM_HOTKEY) return 0;
    handled = true;
    POINT p{};
    if (!GetCursorPos(&p)) return 0;
    const bool move = static_cast<int>(w) == kHotkeyMovePoint;
    SetDlgItemTextA(hwnd(), move ? IDC_MOVE_X : IDC_COLOUR_X, std::to_string(p.x).c_str());
    SetDlgItemTextA(hwnd(), move ? IDC_MOVE_Y : IDC_COLOUR_Y, std::to_string(p.y).c_str());
    return 0;
}

void CInputRobotDlg::ShowMousePosition() {
    POINT p{};
    if (!GetCursorPos(&p)) return;
    const std::string text =
        "Current Mouse Point: X : " + std::to_string(p.x) + ", Y : " + std::to_string(p.y);
    if (Text(IDC_MOUSE_POSITION) != text) SetDlgItemTextA(hwnd(), IDC_MOUSE_POSITION, text.c_str());
}

void CInputRobotDlg::OpenHelp() {
    const std::string page = JoinPath(FolderOf(platform_.system.ProgramPath()), kLocalHelpPage);
    const auto opened = reinterpret_cast<INT_PTR>(
        ShellExecuteA(hwnd(), "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (opened <= 32) {
        platform_.dialogs.ShowMessageBox(ToWindowId(hwnd()), kHelpPageFailed + page + ".", kAppTitle, mb::kOk);
    }
}

// The help file when there is one and a viewer for it; else the local help page, which says when it fails.
void CInputRobotDlg::OpenHelpFile() {
    const std::string file = JoinPath(FolderOf(platform_.system.ProgramPath()), kHelpFileName);
    if (!helpViewer_.Show(hwnd(), file)) OpenHelp();
}

void CInputRobotDlg::MeasurePath() {
    CMouseMovePathMesure measure;
    if (measure.RunModal(GetModuleHandleA(nullptr), IDD_MEASURE_PATH, hwnd()) != IDOK) return;
    const Point move = measure.result();
    SetDlgItemTextA(hwnd(), IDC_RELATIVE_X, std::to_string(move.x).c_str());
    SetDlgItemTextA(hwnd(), IDC_RELATIVE_Y, std::to_string(move.y).c_str());
}

void CInputRobotDlg::PickColour() {
    KillTimer(hwnd(), kTimerMousePosition);
    CColorPickerDlg picker;
    if (picker.RunModal(GetModuleHandleA(nullptr), IDD_PICK_COLOUR, hwnd()) == IDOK) {
        const std::string text = ColourHexText(picker.colour());
        SendDlgItemMessageA(hwnd(), IDC_COLOUR_LIST, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendDlgItemMessageA(hwnd(), IDC_COLOUR_LIST, CB_SETITEMDATA, 0, picker.colour());
        SendDlgItemMessageA(hwnd(), IDC_COLOUR_LIST, CB_SETCURSEL, 0, 0);
        if (picker.addPosition()) {
            CheckRadioButton(hwnd(), IDC_COLOUR_AT_MOUSE, IDC_COLOUR_AT_POINT, IDC_COLOUR_AT_POINT);
            EnableWindow(GetDlgItem(hwnd(), IDC_COLOUR_X), TRUE);
            EnableWindow(GetDlgItem(hwnd(), IDC_COLOUR_Y), TRUE);
            SetDlgItemTextA(hwnd(), IDC_COLOUR_X, std::to_string(picker.position().x).c_str());
            SetDlgItemTextA(hwnd(), IDC_COLOUR_Y, std::to_string(picker.position().y).c_str());
        }
    }
    SetTimer(hwnd(), kTimerMousePosition, kMousePositionPeriodMs, nullptr);
}

void CInputRobotDlg::OpenRepeatOptions() {
    CRobotRepeatOption options;
    if (options.RunModal(GetModuleHandleA(nullptr), IDD_REPEAT_OPTION, hwnd()) != IDOK) return;
    model_.SetRepeat(options.option(), options.countText());
    SetDlgItemTextA(hwnd(), IDC_REPEAT_SUMMARY, model_.RepeatSummaryText().c_str());
}

void CInputRobotDlg::ShowRecWinSwitches(bool useRecordedWindows) {
    CheckDlgButton(hwnd(), IDC_USE_REC_WIN, useRecordedWindows ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(hwnd(), IDC_USE_SIMILAR_WIN), CRobotEditorModel::SimilarWindowsEnabled(useRecordedWindows));
}

void CInputRobotDlg::StartRecording() {
    if (recording_) return;
    const bool hidden = model_.mode() == RobotEditorMode::HotkeyRecord;
    ShowWindow(hwnd(), SW_HIDE);
    CRecordRobotDlg dialog(platform_, hook_, hidden);
    recording_ = &dialog;
    const INT_PTR result = dialog.RunModal(GetModuleHandleA(nullptr), IDD_RECORD_ROBOT, hwnd());
    recording_ = nullptr;
    if (result == IDOK) {
        model_.TakeRecording(dialog.Lines(), dialog.WindowRecords());
        ShowRecWinSwitches(true);
        ShowRows();
    }
    ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
}

void CInputRobotDlg::StopRecording() {
    if (recording_) recording_->Stop();
}

void CInputRobotDlg::Save() {
    const SaveResult result = model_.Save(ReadFields());
    if (result.saved) {
        EndDialog(IDOK);
        return;
    }
    int focus = 0;
    switch (result.focus) {
        case EditorField::Name:
            focus = IDC_ROBOT_NAME;
            break;
        case EditorField::StartKey:
            focus = IDC_START_HOTKEY;
            break;
        case EditorField::EndKey:
            focus = IDC_END_HOTKEY;
            break;
        case EditorField::None:
            break;
    }
    if (focus) SendMessageA(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hwnd(), focus)), TRUE);
}

}  // namespace tavrix::win32
