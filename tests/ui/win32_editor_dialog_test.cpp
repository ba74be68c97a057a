// The robot editor's windows under Wine: the editor in add and edit mode filled through its panels and
// saved, a refused Save that keeps the dialog and its entries, the key capture fields, the repeat options
// and the question box. Message boxes go to simulated dialogs, so that none waits for an answer; each
// window leaves a picture under build/test-results/screens/.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/host/platform_host.h"
#include "platform/sim/sim_dialogs.h"
#include "platform/win32/win32_input_hook.h"
#include "playback/hotkey_checks.h"
#include "support/test_platform.h"
#include "support/win32_message_pump.h"
#include "support/win32_screen_picture.h"
#include "script/builtins/screen/painted_window.h"
#include "ui/win32/check_msg_box_dlg.h"
#include "ui/win32/colour_picker_dlg.h"
#include "ui/win32/input_robot_dlg.h"
#include "ui/win32/input_robot_dlg_ids.h"
#include "ui/win32/measure_path_dlg.h"
#include "ui/win32/repeat_option_dlg.h"

namespace tavrix {
namespace {

std::string TextOf(HWND control) {
    char text[512] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
}

std::vector<std::string> Rows(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_ACTION_LIST);
    std::vector<std::string> rows;
    const int count = ListView_GetItemCount(list);
    for (int row = 0; row < count; ++row) {
        char step[16] = {};
        char text[512] = {};
        ListView_GetItemText(list, row, 0, step, sizeof step);
        ListView_GetItemText(list, row, 1, text, sizeof text);
        rows.push_back(std::string(step) + " " + text);
    }
    return rows;
}

void Click(HWND dialog, int id) {
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void SetText(HWND dialog, int id, const std::string& text) {
    SetDlgItemTextA(dialog, id, text.c_str());
}

void PressKey(HWND control, WPARAM key) {
    SendMessageA(control, WM_KEYDOWN, key, 1);
    SendMessageA(control, WM_CHAR, key, 1);
    SendMessageA(control, WM_KEYUP, key, 0xC0000001);
}

class EditorDialog : public ::testing::Test {
  protected:
    std::unique_ptr<CRobotEditorModel> Model(RobotEditorMode mode, const CRobot& robot = {}) {
        const HotkeyCheckOwner owner{boxes, WindowId{}};
        CRobotEditorModel::Services services{
            boxes, host.platform().files, folder.path(), robotFolder(),
            [this, owner](const std::string& key) { return StartKeyIsFree(key, others, -1, owner); },
            [this, owner](const std::string& key) { return EndKeyIsFree(key, others, -1, owner); }};
        return std::make_unique<CRobotEditorModel>(mode, robot, std::vector<std::string>{"Taken"}, services);
    }
    HWND Open(win32::CInputRobotDlg& dialog) {
        const HWND d = dialog.CreateModeless(GetModuleHandleA(nullptr), IDD_INPUT_ROBOT, nullptr);
        if (d) ShowWindow(d, SW_SHOW);
        return d;
    }
    std::string robotFolder() const { return folder.Join("robots"); }

    SimDialogs boxes;
    PlatformHost host{&boxes};
    Win32InputHook hook;
    test::TempFolder folder;
    std::vector<CRobot> others;
};

TEST_F(EditorDialog, ARobotMadeThroughThePanelsIsSavedOnceItsNameIsGiven) {
    auto model = Model(RobotEditorMode::Add);
    win32::CInputRobotDlg dialog(host.platform(), hook, *model);
    const HWND d = Open(dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d), "Add Robot");
    EXPECT_EQ(TextOf(GetDlgItem(d, IDC_START_HOTKEY)), "None");
    EXPECT_EQ(TextOf(GetDlgItem(d, IDC_END_HOTKEY)), "<F11>");
    EXPECT_EQ(TextOf(GetDlgItem(d, IDC_REPEAT_SUMMARY)), "Run 1 times");
    EXPECT_EQ(TextOf(GetDlgItem(d, IDC_SPEED_OPTION)), "Run with original speed");

    // The key field shows the key pressed, never a typed character.
    PressKey(GetDlgItem(d, IDC_KEY_TO_PRESS), VK_F5);
    EXPECT_EQ(TextOf(GetDlgItem(d, IDC_KEY_TO_PRESS)), "<F5>");
    SetText(d, IDC_KEY_COUNT, "3");
    Click(d, IDC_KEY_INSERT);
    SendDlgItemMessageA(d, IDC_CLICK_OPTION, CB_SETCURSEL, 2, 0);
    Click(d, IDC_CLICK_INSERT);
    SetText(d, IDC_MOVE_X, "120");
    SetText(d, IDC_MOVE_Y, "45");
    Click(d, IDC_MOVE_INSERT);
    SetText(d, IDC_INPUT_TEXT, "two\r\nlines");
    Click(d, IDC_INPUT_TEXT_INSERT);
    SetText(d, IDC_LOOP_COUNT, "3");
    Click(d, IDC_LOOP_START);
    Click(d, IDC_LOOP_END);
    SendDlgItemMessageA(d, IDC_COLOUR_LIST, CB_SETCURSEL, 1, 0);
    Click(d, IDC_COLOUR_INSERT);
    // With a row selected, the next row goes before it.
    ListView_SetItemState(GetDlgItem(d, IDC_ACTION_LIST), 1, LVIS_SELECTED, LVIS_SELECTED);
    SetText(d, IDC_WAIT_COUNT, "2");
    SendDlgItemMessageA(d, IDC_WAIT_UNIT, CB_SETCURSEL, 1, 0);
    Click(d, IDC_WAIT_INSERT);
    const std::vector<std::string> rows = {"1 Key Press <F5>, 3 times",
                                           "2 Wait 2 seconds",
                                           "3 Mouse Double Click",
                                           "4 Mouse move to 120, 45",
                                           "5 Input text two lines",
                                           "6 Start loop1, loop 3 times",
                                           "7 End loop block",
                                           "8 If color at mouse point Equal to #FF0000, Then",
                                           "9 Else",
                                           "10 EndIf"};
    EXPECT_EQ(Rows(d), rows);
    test::SaveScreen(d, TAVRIX_SCREENS_DIR, "editor_add_mode");

    // Save refused: the message, the dialog still open, every entry kept.
    Click(d, IDOK);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, kNameEmpty);
    EXPECT_TRUE(IsWindow(d));
    EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_ROBOT_NAME));
    EXPECT_EQ(Rows(d), rows);
    SetText(d, IDC_ROBOT_NAME, "taken");
    Click(d, IDOK);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, kNameExists);
    EXPECT_TRUE(IsWindow(d));

    SetText(d, IDC_ROBOT_NAME, "Panels");
    PressKey(GetDlgItem(d, IDC_START_HOTKEY), VK_F7);
    EXPECT_EQ(TextOf(GetDlgItem(d, IDC_START_HOTKEY)), "<F7>");
    Click(d, IDOK);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(d); }, 10000));
    CRobot saved;
    ASSERT_TRUE(saved.Load(RobotFilePath(robotFolder(), "Panels"), host.platform()));
    EXPECT_EQ(saved.StartKey, "<F7>");
    EXPECT_EQ(saved.ScriptLines.size(), rows.size());
    EXPECT_EQ(saved.ScriptLines[1], "WAIT(2000)");
}

TEST_F(EditorDialog, EditModeShowsTheRobotAndARenameMovesItsFile) {
    CRobot robot;
    robot.Name = "Old";
    robot.StartKey = "Ctrl + Q";
    robot.EndKey = "<F11>";
    robot.RepeatOption = 1;
    robot.UseRecWin = 0;
    robot.ScriptLines = {"WAIT(500)", R"(MouseClick("left", 2))"};
    test::MakeFolder(robotFolder());
    ASSERT_TRUE(robot.Save(robotFolder(), host.platform().files));
    auto model = Model(RobotEditorMode::Edit, robot);
    win32::CInputRobotDlg dialog(host.platform(), hook, *model);
    const HWND d = Open(dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d), "Edit Robot");
    EXPECT_EQ(TextOf(GetDlgItem(d, IDC_ROBOT_NAME)), "Old");
    EXPECT_EQ(TextOf(GetDlgItem(d, IDC_REPEAT_SUMMARY)), "Run until pressing end key");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_USE_SIMILAR_WIN)));
    EXPECT_EQ(Rows(d), (std::vector<std::string>{"1 Wait 500 milliseconds", "2 Mouse Left Click, 2 times"}));
    Click(d, IDC_USE_REC_WIN);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_USE_SIMILAR_WIN)));

    // Move Down without a selection says so; with one it moves the row.
    Click(d, IDC_ACTION_DOWN);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, kNoItemToMove);
    ListView_SetItemState(GetDlgItem(d, IDC_ACTION_LIST), 0, LVIS_SELECTED, LVIS_SELECTED);
    Click(d, IDC_ACTION_DOWN);
    EXPECT_EQ(Rows(d), (std::vector<std::string>{"1 Mouse Left Click, 2 times", "2 Wait 500 milliseconds"}));
    test::SaveScreen(d, TAVRIX_SCREENS_DIR, "editor_edit_mode");

    SetText(d, IDC_ROBOT_NAME, "New");
    Click(d, IDOK);
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindow(d); }, 10000));
    EXPECT_FALSE(test::Exists(RobotFilePath(robotFolder(), "Old")));
    CRobot saved;
    ASSERT_TRUE(saved.Load(RobotFilePath(robotFolder(), "New"), host.platform()));
    EXPECT_EQ(saved.ScriptLines, (std::vector<std::string>{R"(MouseClick("left", 2))", "WAIT(500)"}));
    EXPECT_EQ(saved.UseRecWin, 1);
    EXPECT_EQ(saved.RepeatOption, 1);
}

TEST_F(EditorDialog, HotkeyFieldsShowModifiersAndRefuseKeysThatCannotBeHotkeys) {
    auto model = Model(RobotEditorMode::Add);
    win32::CInputRobotDlg dialog(host.platform(), hook, *model);
    const HWND d = Open(dialog);
    ASSERT_NE(d, nullptr);
    const HWND start = GetDlgItem(d, IDC_START_HOTKEY);
    struct Case {
        WPARAM key;
        const char* shown;
    };
    for (const Case& c : {Case{VK_F8, "<F8>"}, Case{'M', "M"}, Case{VK_RETURN, "None"}, Case{VK_HOME, "<Home>"}}) {
        SCOPED_TRACE(c.shown);
        PressKey(start, c.key);
        EXPECT_EQ(TextOf(start), c.shown);
    }
    DestroyWindow(d);
}

TEST_F(EditorDialog, RepeatOptionsAndTheQuestionBoxAnswerAsTheUserChose) {
    win32::CRobotRepeatOption options;
    const HWND r = options.CreateModeless(GetModuleHandleA(nullptr), IDD_REPEAT_OPTION, nullptr);
    ASSERT_NE(r, nullptr);
    ShowWindow(r, SW_SHOW);
    EXPECT_EQ(TextOf(r), "Robot Repeat Options");
    EXPECT_EQ(TextOf(GetDlgItem(r, IDC_REPEAT_COUNT)), "1");
    EXPECT_EQ(IsDlgButtonChecked(r, IDC_REPEAT_TIMES_RADIO), BST_CHECKED);
    test::SaveScreen(r, TAVRIX_SCREENS_DIR, "editor_repeat_options");
    Click(r, IDC_REPEAT_UNTIL_END);
    Click(r, IDOK);
    EXPECT_EQ(options.option(), 1);
    EXPECT_FALSE(IsWindow(r));

    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        win32::CCheckMsgBoxDlg box(kDeleteActionsQuestion);
        const HWND b = box.CreateModeless(GetModuleHandleA(nullptr), IDD_CHECK_MSG_BOX, nullptr);
        ASSERT_NE(b, nullptr);
        ShowWindow(b, SW_SHOW);
        EXPECT_EQ(TextOf(b), "Tavrix");
        EXPECT_EQ(TextOf(GetDlgItem(b, IDC_CHECK_MSG_TEXT)), kDeleteActionsQuestion);
        Click(b, IDC_CHECK_MSG_NOT_AGAIN);
        if (yes) test::SaveScreen(b, TAVRIX_SCREENS_DIR, "editor_check_message_box");
        Click(b, yes ? IDYES : IDNO);
        EXPECT_EQ(box.answer().yes, yes);
        EXPECT_TRUE(box.answer().doNotShowAgain);
    }
}

TEST_F(EditorDialog, HelpLinksNameTheMissingHelpPage) {
    auto model = Model(RobotEditorMode::Add);
    win32::CInputRobotDlg dialog(host.platform(), hook, *model);
    const HWND d = Open(dialog);
    ASSERT_NE(d, nullptr);
    for (const int link : {IDC_MOUSE_HELP_LINK, IDC_COLOUR_HELP_LINK}) {
        SendMessageA(d, WM_COMMAND, MAKEWPARAM(link, STN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, link)));
    }
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const ShownBox& box : boxes.Shown()) {
        EXPECT_TRUE(box.text.starts_with("Unable to load web ")) << box.text;
        EXPECT_TRUE(box.text.ends_with("\\Help\\howtouse.html.")) << box.text;
    }
    DestroyWindow(d);
}

bool PointerAt(Point p) {
    SetCursorPos(p.x, p.y);
    POINT now{};
    return GetCursorPos(&now) && now.x == p.x && now.y == p.y;
}

TEST_F(EditorDialog, TheColourPickerReadsTheColourOfAPaintedWindow) {
    using test::PaintedWindow;
    PaintedWindow painted{cursor::kArrow};
    ASSERT_TRUE(painted.ok());
    const Point block{PaintedWindow::kLeft + 20, PaintedWindow::kTop + 20};
    ASSERT_TRUE(painted.PumpUntil([&] {
        HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, block.x, block.y);
        ReleaseDC(nullptr, screen);
        return colour == PaintedWindow::kTopLeft;
    })) << "the painted window never showed";

    win32::CColorPickerDlg picker;
    const HWND p = picker.CreateModeless(GetModuleHandleA(nullptr), IDD_PICK_COLOUR, nullptr);
    ASSERT_NE(p, nullptr);
    ShowWindow(p, SW_SHOW);
    EXPECT_EQ(TextOf(p), "Pick color");
    // A press on "Pick", a move over the painted block while the button is held, and the release.
    SendMessageA(GetDlgItem(p, IDC_PICK_ICON), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ASSERT_TRUE(picker.picking());
    ASSERT_TRUE(test::PumpUntil([&] { return PointerAt(block); }, 10000));
    SendMessageA(p, WM_MOUSEMOVE, MK_LBUTTON, 0);
    SendMessageA(p, WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(picker.picking());
    EXPECT_EQ(picker.colour(), PaintedWindow::kTopLeft);
    EXPECT_EQ(TextOf(GetDlgItem(p, IDC_PICK_HEX)), ColourHexText(PaintedWindow::kTopLeft));
    EXPECT_EQ(TextOf(GetDlgItem(p, IDC_PICK_RGB)), ColourRgbText(PaintedWindow::kTopLeft));
    EXPECT_EQ(TextOf(GetDlgItem(p, IDC_PICK_POSITION)), PointText(block));
    Click(p, IDC_PICK_ADD_POSITION);
    test::SaveScreen(p, TAVRIX_SCREENS_DIR, "editor_colour_picker");
    Click(p, IDOK);
    EXPECT_TRUE(picker.addPosition());
    EXPECT_EQ(picker.position(), block);
}

TEST_F(EditorDialog, ThePathMeasureTakesItsPointsFromTheHotkeys) {
    win32::CMouseMovePathMesure measure;
    const HWND m = measure.CreateModeless(GetModuleHandleA(nullptr), IDD_MEASURE_PATH, nullptr);
    ASSERT_NE(m, nullptr);
    ShowWindow(m, SW_SHOW);
    EXPECT_EQ(TextOf(m), "Measure Path");
    ASSERT_TRUE(test::PumpUntil([&] { return PointerAt(Point{10, 20}); }, 10000));
    SendMessageA(m, WM_HOTKEY, 1, 0);
    EXPECT_EQ(TextOf(GetDlgItem(m, IDC_MEASURE_POINT1)), "( 10, 20 )");
    // Only point 1 set: OK would give no move.
    EXPECT_EQ(measure.result(), (Point{0, 0}));
    ASSERT_TRUE(test::PumpUntil([&] { return PointerAt(Point{50, 80}); }, 10000));
    SendMessageA(m, WM_HOTKEY, 2, 0);
    EXPECT_EQ(TextOf(GetDlgItem(m, IDC_MEASURE_RELATIVE)), "( 40, 60 )");
    test::SaveScreen(m, TAVRIX_SCREENS_DIR, "editor_measure_path");
    EXPECT_EQ(measure.result(), (Point{40, 60}));
    DestroyWindow(m);
}

}  // namespace
}  // namespace tavrix
