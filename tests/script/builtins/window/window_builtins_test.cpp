// The window and control built-ins over the simulated desktop: how titles, texts and control ids pick their
// window and control, and what each built-in answers and changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/builtins/window_search.h"
#include "script/engine_harness.h"

namespace tavrix {
namespace {

// A desktop with an editor window (two edits, a check box, a hidden edit), a dialog with lists, a tab
// control, a status bar and a menu, and a third window whose title contains the editor's name.
class WindowDesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        SimWindows& w = windows();
        editor =
            w.Add({.title = "Untitled - Editor", .className = "EditorFrame", .rect = {100, 50, 500, 350}});
        w.SetClientInset(editor, {4, 30, 4, 4});
        edit1 = w.Add({.title = "first line\r\nsecond",
                       .className = "Edit",
                       .rect = {110, 90, 310, 190},
                       .parent = editor,
                       .controlId = 15});
        button = w.Add({.title = "&Save",
                        .className = "Button",
                        .rect = {320, 90, 400, 120},
                        .parent = editor,
                        .controlId = 1});
        w.MakeCheckBox(button);
        edit2 =
            w.Add({.title = "other", .className = "Edit", .rect = {110, 200, 310, 220}, .parent = editor});
        hidden = w.Add({.title = "secret words",
                        .className = "Static",
                        .rect = {0, 0, 1, 1},
                        .parent = editor,
                        .visible = false});
        dialog = w.Add({.title = "Options", .className = "#32770", .rect = {0, 0, 300, 200}, .process = 200});
        list = w.Add({.title = "",
                      .className = "ListBox",
                      .rect = {10, 10, 110, 110},
                      .parent = dialog,
                      .controlId = 7});
        w.SetItems(list, {"apple", "banana", "cherry"});
        combo = w.Add({.title = "",
                       .className = "ComboBox",
                       .rect = {120, 10, 220, 30},
                       .parent = dialog,
                       .controlId = 8});
        w.SetItems(combo, {"red", "green"});
        tabs = w.Add({.title = "", .className = "SysTabControl32", .rect = {0, 0, 10, 10}, .parent = dialog});
        w.SetTabs(tabs, 3, 1);
        status = w.Add(
            {.title = "", .className = "msctls_statusbar32", .rect = {0, 180, 300, 200}, .parent = dialog});
        w.SetStatusParts(status, {"Ready", "Line 4"});
        w.SetMenu(editor, {{"&File", -1, {{"&Open", 101, {}}, {"E&xit", 102, {}}}}, {"&Help", 110, {}}});
        other = w.Add({.title = "About Untitled - Editor", .className = "AboutBox", .rect = {5, 5, 50, 50}});
        h.test.desktop.input.SetForeground(editor);
    }

    SimWindows& windows() { return h.test.desktop.windows; }
    // Runs the lines and answers $r as text and @ERROR.
    std::pair<std::string, std::string> Eval(const std::vector<std::string>& setup, const std::string& expr) {
        std::vector<std::string> lines = setup;
        lines.push_back("$r = " + expr);
        lines.push_back("$e = @ERROR");
        EXPECT_TRUE(h.Run(lines));
        EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
        return {h.Global("r"), h.Global("e")};
    }
    std::string Element(const std::string& expr, int count) {
        std::vector<std::string> lines = {"$a = " + expr, "$r = ''"};
        for (int i = 0; i < count; ++i) lines.push_back("$r = $r & $a[" + std::to_string(i) + "] & ' '");
        EXPECT_TRUE(h.Run(lines));
        return h.Global("r");
    }

    test::EngineHarness h;
    WindowId editor, edit1, button, edit2, hidden, dialog, list, combo, tabs, status, other;
};

struct MatchCase {
    const char* name;
    std::vector<std::string> setup;
    std::string expr;
    std::string result;
    std::string error = "0";
};

class WindowMatching : public WindowDesktop, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(WindowMatching, AnswersAsTheRulesSay) {
    const MatchCase& c = GetParam();
    auto [result, error] = Eval(c.setup, c.expr);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowMatching,
    ::testing::Values(
        MatchCase{"PrefixInModeOne", {}, "WINGETCLASSLIST('Untitled')", "Edit\nButton\nEdit\nStatic\n"},
        MatchCase{"InsideTitleOnlyInModeTwo", {}, "WINGETTITLE('- Editor')", "1"},
        MatchCase{"InsideTitleModeTwo",
                  {"OPT('WinTitleMatchMode', 2)"},
                  "WINGETTITLE('- Editor')",
                  "Untitled - Editor"},
        MatchCase{"ModeThreeNeedsWholeTitle", {"OPT('WinTitleMatchMode', 3)"}, "WINEXISTS('Untitled')", "0"},
        MatchCase{"ModeThreeWholeTitle", {"OPT('WinTitleMatchMode', 3)"}, "WINEXISTS('Options')", "1"},
        MatchCase{"TitlesAreCaseSensitive", {}, "WINEXISTS('untitled')", "0"},
        MatchCase{"ClassNameInModeFour",
                  {"OPT('WinTitleMatchMode', 4)"},
                  "WINGETTITLE('ClassName=AboutBox')",
                  "About Untitled - Editor"},
        MatchCase{"ClassNameIsCaseSensitive",
                  {"OPT('WinTitleMatchMode', 4)"},
                  "WINEXISTS('classname=aboutbox')",
                  "0"},
        MatchCase{"EmptyTitleIsForeground", {}, "WINGETTITLE('')", "Untitled - Editor"},
        MatchCase{"ModeFourEmptyIsLastWindow",
                  {"WINEXISTS('Options')", "OPT('WinTitleMatchMode', 4)"},
                  "WINGETTITLE('')",
                  "Options"},
        MatchCase{
            "ModeFourActive", {"OPT('WinTitleMatchMode', 4)"}, "WINGETTITLE('ACTIVE')", "Untitled - Editor"},
        MatchCase{"TextOfAControl", {}, "WINGETTITLE('', 'second')", "Untitled - Editor"},
        MatchCase{"HiddenTextIsNotSearched", {}, "WINEXISTS('', 'secret')", "0"},
        MatchCase{"HiddenTextWhenAsked", {"OPT('WinDetectHiddenText', 1)"}, "WINEXISTS('', 'secret')", "1"},
        MatchCase{"ChildSearch",
                  {"OPT('WinSearchChildren', 1)"},
                  "WINGETHANDLE('&Save') = WINGETHANDLE('Untitled', '&Save')",
                  "0"},
        MatchCase{"HandleNotFound", {}, "WINGETHANDLE('Nothing')", "", "1"},
        MatchCase{"StateOfForegroundWindow", {}, "WINGETSTATE('Untitled')", "15"},
        MatchCase{"StateNotFound", {}, "WINGETSTATE('Nothing')", "0", "1"},
        MatchCase{"ActiveIsForeground", {}, "WINACTIVE('Untitled')", "1"},
        MatchCase{"ActiveOtherWindow", {}, "WINACTIVE('Options')", "0"},
        MatchCase{"WindowText", {}, "WINGETTEXT('Untitled')", "first line\r\nsecond\n&Save\nother\n"},
        MatchCase{"ClassListNotFound", {}, "WINGETCLASSLIST('Nothing')", "1", "1"},
        MatchCase{"ControlGetTextByClassAndCount", {}, "CONTROLGETTEXT('Untitled', '', 'Edit2')", "other"},
        MatchCase{"ControlGetTextByCaption", {}, "CONTROLGETTEXT('Untitled', '', '&Save')", "&Save"},
        MatchCase{"ControlNotFound", {}, "CONTROLGETTEXT('Untitled', '', 'Edit3')", "", "1"},
        MatchCase{"FocusedControlId",
                  {"CONTROLFOCUS('Untitled', '', 'Edit2')"},
                  "CONTROLGETFOCUS('Untitled')",
                  "Edit2"},
        MatchCase{"NoFocus", {}, "CONTROLGETFOCUS('Untitled')", "1", "1"},
        MatchCase{"ListAddString", {}, "CONTROLCOMMAND('Options', '', 'ListBox1', 'AddString', 'date')", "1"},
        MatchCase{
            "ListFindString", {}, "CONTROLCOMMAND('Options', '', 'ListBox1', 'FindString', 'CHERRY')", "2"},
        MatchCase{"ListFindMissing",
                  {},
                  "CONTROLCOMMAND('Options', '', 'ListBox1', 'FindString', 'fig')",
                  "1",
                  "1"},
        MatchCase{"ListSelection",
                  {"CONTROLCOMMAND('Options', '', 'ListBox1', 'SelectString', 'ban')"},
                  "CONTROLCOMMAND('Options', '', 'ListBox1', 'GetCurrentSelection', 0)",
                  "banana"},
        MatchCase{"ComboSetSelection",
                  {"CONTROLCOMMAND('Options', '', 'ComboBox1', 'SetCurrentSelection', 1)"},
                  "CONTROLGETTEXT('Options', '', 'ComboBox1')",
                  "green"},
        MatchCase{"SelectionOutOfRange",
                  {},
                  "CONTROLCOMMAND('Options', '', 'ComboBox1', 'SetCurrentSelection', 5)",
                  "1",
                  "1"},
        MatchCase{
            "CurrentTab", {}, "CONTROLCOMMAND('Options', '', 'SysTabControl321', 'CurrentTab', 0)", "2"},
        MatchCase{
            "UnknownSubCommand", {}, "CONTROLCOMMAND('Options', '', 'ListBox1', 'Explode', 0)", "1", "1"},
        MatchCase{"LineCount", {}, "CONTROLCOMMAND('Untitled', '', 'Edit1', 'GetLineCount', 0)", "2"},
        MatchCase{"GetLine", {}, "CONTROLCOMMAND('Untitled', '', 'Edit1', 'GetLine', 2)", "second"},
        MatchCase{"CheckBoxCheck",
                  {"CONTROLCOMMAND('Untitled', '', 'Button1', 'Check', 0)"},
                  "CONTROLCOMMAND('Untitled', '', 'Button1', 'IsChecked', 0)",
                  "1"},
        MatchCase{"StatusBarSecondPart", {}, "STATUSBARGETTEXT('Options', '', 2)", "Line 4"},
        MatchCase{"StatusBarPartOutOfRange", {}, "STATUSBARGETTEXT('Options', '', 3)", "", "1"},
        MatchCase{"StatusBarMissing", {}, "STATUSBARGETTEXT('Untitled')", "", "1"},
        MatchCase{"MenuWithAmpersands", {}, "WINMENUSELECTITEM('Untitled', '', '&File', 'E&xit')", "1"},
        MatchCase{"MenuWithoutAmpersand", {}, "WINMENUSELECTITEM('Untitled', '', 'File', 'E&xit')", "0"},
        MatchCase{"SetTextThenRead",
                  {"CONTROLSETTEXT('Untitled', '', 'Edit2', 'new words')"},
                  "CONTROLGETTEXT('Untitled', '', 'Edit2')",
                  "new words"},
        MatchCase{"ClickMissingControl", {}, "CONTROLCLICK('Untitled', '', 'Nothing')", "0"}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST_F(WindowDesktop, HandleFormMatchesOnlyThatWindow) {
    const std::string handle = FormatHandle(dialog);
    auto [result, error] = Eval({"OPT('WinTitleMatchMode', 4)"}, "WINGETTITLE('handle=" + handle + "')");
    EXPECT_EQ(result, "Options");
    EXPECT_EQ(error, "0");
}

TEST_F(WindowDesktop, PositionsAndSizes) {
    EXPECT_EQ(Element("WINGETPOS('Untitled')", 4), "100 50 400 300 ");
    EXPECT_EQ(Element("WINGETCLIENTSIZE('Untitled')", 2), "392 266 ");
    EXPECT_EQ(Element("CONTROLGETPOS('Untitled', '', 'Edit2')", 4), "6 120 200 20 ");
}

TEST_F(WindowDesktop, MaximisedActiveWindowState) {
    windows().SetMaximized(editor, true);
    auto [result, error] = Eval({}, "WINGETSTATE('Untitled')");
    EXPECT_EQ(result, "47");
}

TEST_F(WindowDesktop, SelectionChangeNotifiesTheParentTwice) {
    Eval({}, "CONTROLCOMMAND('Options', '', 'ListBox1', 'SetCurrentSelection', 2)");
    std::vector<SimWindowMessage> commands;
    for (const SimWindowMessage& m : windows().MessageLog()) {
        if (m.message == wmsg::kCommand && m.window == dialog) commands.push_back(m);
    }
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].wParam, (1u << 16) | 7u);
    EXPECT_EQ(commands[1].wParam, (2u << 16) | 7u);
    EXPECT_EQ(commands[0].lParam, static_cast<std::int64_t>(list.value));
    EXPECT_EQ(windows().Selection(list), 2);
}

TEST_F(WindowDesktop, MenuItemPostsItsCommand) {
    Eval({}, "WINMENUSELECTITEM('Untitled', '', '&File', 'E&xit')");
    const SimWindowMessage& last = windows().MessageLog().back();
    EXPECT_EQ(last.window, editor);
    EXPECT_EQ(last.message, wmsg::kCommand);
    EXPECT_EQ(last.wParam, 102u);
    EXPECT_TRUE(last.posted);
}

TEST_F(WindowDesktop, RightClicksAtTheControlsMiddle) {
    Eval({}, "CONTROLCLICK('Untitled', '', 'Edit1', 'right', 2)");
    std::vector<SimWindowMessage> clicks;
    for (const SimWindowMessage& m : windows().MessageLog()) {
        if (m.posted && m.window == edit1) clicks.push_back(m);
    }
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ(clicks[0].message, wmsg::kRButtonDown);
    EXPECT_EQ(clicks[0].wParam, wmsg::kMkRButton);
    EXPECT_EQ(clicks[0].lParam, (50 << 16) | 100);
    EXPECT_EQ(clicks[1].message, wmsg::kRButtonUp);
    EXPECT_EQ(clicks[1].wParam, 0u);
}

TEST_F(WindowDesktop, WindowChangesReachTheWindow) {
    Eval({"WINMOVE('Untitled', '', 10, 20)", "WINSETTITLE('Options', '', 'Settings')",
          "WINSETONTOP('Settings', '', 1)", "CONTROLDISABLE('Untitled', '', 'Edit1')",
          "CONTROLHIDE('Untitled', '', 'Edit2')"},
         "WINEXISTS('Options')");
    EXPECT_EQ(windows().WindowRect(editor), (Rect{10, 20, 410, 320}));
    EXPECT_EQ(windows().Title(dialog, 100), "Settings");
    EXPECT_TRUE(windows().IsTopmost(dialog));
    EXPECT_FALSE(windows().IsEnabled(edit1));
    EXPECT_FALSE(windows().IsVisible(edit2));
    EXPECT_EQ(h.Global("r"), "0");
}

TEST_F(WindowDesktop, KillEndsTheProcessOfAHungWindow) {
    windows().SetHung(dialog, true);
    Eval({"WINKILL('Options')"}, "WINEXISTS('Options')");
    EXPECT_EQ(h.Global("r"), "0");
    EXPECT_EQ(windows().EndedProcesses(), std::vector<std::uint32_t>{200});
}

TEST_F(WindowDesktop, HungWindowIsSkippedByTheTextSearch) {
    windows().SetHung(editor, true);
    EXPECT_EQ(Eval({}, "WINEXISTS('Untitled', 'second')").first, "0");
    EXPECT_EQ(Eval({"OPT('WinTextMatchMode', 2)"}, "WINEXISTS('Untitled', 'second')").first, "1");
}

TEST_F(WindowDesktop, ControlSendPostsKeysToTheControl) {
    Eval({}, "CONTROLSEND('Untitled', '', 'Edit2', 'ab')");
    std::vector<std::pair<WindowId, std::uint32_t>> posted;
    for (const InputEvent& e : h.test.desktop.input.Log()) {
        if (e.kind == InputEvent::Kind::Posted && e.message == key::kMsgKeyDown)
            posted.push_back({e.window, e.wParam});
    }
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0], std::make_pair(edit2, std::uint32_t{'A'}));
    EXPECT_EQ(posted[1], std::make_pair(edit2, std::uint32_t{'B'}));
}

TEST_F(WindowDesktop, TooltipNearTheCursorOrWhereAsked) {
    windows().SetCursor({200, 300});
    Eval({"TOOLTIP('one')"}, "1");
    EXPECT_EQ(windows().TooltipText(), "one");
    EXPECT_EQ(windows().TooltipPosition(), (Point{216, 316}));
    Eval({"TOOLTIP('two', 5, 6)"}, "1");
    EXPECT_EQ(windows().TooltipText(), "two");
    EXPECT_EQ(windows().TooltipPosition(), (Point{5, 6}));
    EXPECT_EQ(windows().TooltipWindowsCreated(), 1);
}

TEST_F(WindowDesktop, CaretInScreenOrClientCoordinates) {
    windows().SetCaret(Point{7, 8});
    EXPECT_EQ(Element("WINGETCARETPOS()", 2), "111 88 ");
    windows().SetCaret(std::nullopt);
    EXPECT_EQ(Eval({}, "WINGETCARETPOS()").second, "1");
}

// The waits on the virtual clock: a window that appears later ends WINWAIT, a timeout answers 0.
struct WaitCase {
    const char* name;
    std::string expr;
    std::int64_t appearMs;  // -1: never
    std::int64_t closeMs;   // -1: never
    std::string result;
    std::int64_t minMs;
    std::int64_t maxMs;
};

class WindowWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WindowWaits, EndWhenTheConditionHoldsOrTheTimeoutPasses) {
    const WaitCase& c = GetParam();
    test::EngineHarness h;
    SimWindows& w = h.test.desktop.windows;
    w.Add({.title = "Desk", .className = "Desk"});
    if (c.appearMs >= 0) {
        const WindowId late = w.AddAt(c.appearMs, {.title = "Late window", .className = "Late"});
        if (c.closeMs >= 0) w.CloseAt(late, c.closeMs);
    }
    const std::int64_t before = h.test.desktop.clock.NowMicroseconds() / 1000;
    ASSERT_TRUE(h.Run({"$r = " + c.expr}));
    const std::int64_t took = h.test.desktop.clock.NowMicroseconds() / 1000 - before;
    EXPECT_EQ(h.Global("r"), c.result);
    EXPECT_GE(took, c.minMs);
    EXPECT_LE(took, c.maxMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowWaits,
    ::testing::Values(WaitCase{"TimesOut", "WINWAIT('Late', '', 2)", -1, -1, "0", 2000, 2020},
                      WaitCase{"AppearsLater", "WINWAIT('Late', '', 2)", 500, -1, "1", 750, 780},
                      WaitCase{"NoLimitWithTwoArguments", "WINWAIT('Late', '')", 9000, -1, "1", 9250, 9300},
                      WaitCase{"CloseWaitsForTheClose", "WINWAITCLOSE('Late')", 0, 1200, "1", 1450, 1480},
                      WaitCase{"ActiveTimesOut", "WINWAITACTIVE('Late', '', 1)", 0, -1, "0", 1000, 1020},
                      WaitCase{"NotActiveAtOnce", "WINWAITNOTACTIVE('Late')", 0, -1, "1", 250, 280}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrix
