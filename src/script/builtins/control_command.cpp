#include "script/builtins/control_command.h"

#include <array>
#include <string_view>

#include "base/ascii_case.h"
#include "script/builtins/window_search.h"

namespace tavrix {

namespace {

constexpr std::size_t kTextChars = 32767;
constexpr std::uint8_t kVkLeft = 0x25;
constexpr std::uint8_t kVkRight = 0x27;
constexpr std::uint32_t kKeyUpBits = 0xC0000000;
constexpr unsigned kComboSelChange = 1, kComboSelEndOk = 9;
constexpr unsigned kListSelChange = 1, kListDblClk = 2;

// What a sub-command works on, with the messages that serve it.
struct Context {
    CMarquel_Script& engine;
    const ControlTarget& target;
    const ScriptValue& option;
    ScriptValue& result;
    Windows& windows;

    std::int64_t Send(unsigned message, std::uint64_t wParam = 0, std::int64_t lParam = 0) const {
        return windows.SendNumbers(target.control, message, wParam, lParam);
    }
    std::int64_t SendText(unsigned message, std::uint64_t wParam, const std::string& text) const {
        return windows.SendWithText(target.control, message, wParam, text);
    }
    void Fail() const { engine.errorCode = 1; }
    // The list kind follows the control argument's leading letters.
    bool Named(std::string_view prefix) const {
        return StartsWithIgnoringAsciiCase(target.controlArgument, prefix);
    }
    std::uint64_t OptionIndex() const {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(option.AsInteger()));
    }
};

void PressArrow(const Context& c, std::uint8_t vk) {
    const std::uint32_t scan = c.engine.platform.input.ScanCodeOf(vk) & 0xFF;
    const std::int64_t down = 1 | (scan << 16);
    c.windows.Post(c.target.control, wmsg::kKeyDown, vk, down);
    c.engine.platform.clock.Sleep(0);
    c.windows.Post(c.target.control, wmsg::kKeyUp, vk, down | kKeyUpBits);
}

// Tells the control's parent that the selection changed, the way a user's choice would.
void NotifyParent(const Context& c, bool combo) {
    const WindowId parent = c.engine.platform.input.ParentWindow(c.target.control);
    const std::uint64_t id = static_cast<std::uint64_t>(c.windows.ControlId(c.target.control)) & 0xFFFF;
    const auto control = static_cast<std::int64_t>(c.target.control.value);
    const std::array<unsigned, 2> codes = combo ? std::array<unsigned, 2>{kComboSelChange, kComboSelEndOk}
                                                : std::array<unsigned, 2>{kListSelChange, kListDblClk};
    for (unsigned code : codes)
        c.windows.SendNumbers(parent, wmsg::kCommand, id | (std::uint64_t{code} << 16), control);
}

void ClickControl(const Context& c) {
    c.windows.SetActiveWindow(c.target.window);
    const Rect rect = c.windows.WindowRect(c.target.control).value_or(Rect{});
    const int x = (rect.right - rect.left) / 2, y = (rect.bottom - rect.top) / 2;
    const auto point = static_cast<std::int64_t>((static_cast<std::uint32_t>(y) << 16) |
                                                 (static_cast<std::uint32_t>(x) & 0xFFFF));
    c.windows.Post(c.target.control, wmsg::kLButtonDown, wmsg::kMkLButton, point);
    c.windows.Post(c.target.control, wmsg::kLButtonUp, 0, point);
}

void ListText(const Context& c, unsigned comboMessage, unsigned listMessage, bool needsSelection) {
    const bool combo = c.Named("Combo"), list = c.Named("List");
    if (!combo && !list) return;
    const std::int64_t answer =
        c.SendText(combo ? comboMessage : listMessage, needsSelection ? 1 : 0, c.option.AsText());
    if (answer < 0) c.Fail();
}

void ListIndex(const Context& c, unsigned comboMessage, unsigned listMessage) {
    const bool combo = c.Named("Combo"), list = c.Named("List");
    if (!combo && !list) return;
    if (c.Send(combo ? comboMessage : listMessage, c.OptionIndex()) < 0) c.Fail();
}

void FindString(const Context& c) {
    const bool combo = c.Named("Combo"), list = c.Named("List");
    const std::int64_t index =
        combo || list
            ? c.SendText(combo ? wmsg::kCbFindStringExact : wmsg::kLbFindStringExact, 1, c.option.AsText())
            : -1;
    if (index == -1) {
        c.Fail();
        return;
    }
    c.result.SetNumber(static_cast<double>(index));
}

void SetCurrentSelection(const Context& c) {
    const bool combo = c.Named("Combo"), list = c.Named("List");
    if (!combo && !list) return;
    if (c.Send(combo ? wmsg::kCbSetCurSel : wmsg::kLbSetCurSel, c.OptionIndex()) == -1) {
        c.Fail();
        return;
    }
    NotifyParent(c, combo);
}

void SelectString(const Context& c) {
    const bool combo = c.Named("ComboBox"), list = c.Named("ListBox");
    if (!combo && !list) return;
    if (c.SendText(combo ? wmsg::kCbSelectString : wmsg::kLbSelectString, 1, c.option.AsText()) == -1) {
        c.Fail();
        return;
    }
    NotifyParent(c, combo);
}

void GetCurrentSelection(const Context& c) {
    const bool combo = c.Named("ComboBox"), list = c.Named("ListBox");
    if (!combo && !list) return;
    const std::int64_t index = c.Send(combo ? wmsg::kCbGetCurSel : wmsg::kLbGetCurSel);
    const std::int64_t length = index == -1 ? -1
                                            : c.Send(combo ? wmsg::kCbGetLbTextLen : wmsg::kLbGetTextLen,
                                                     static_cast<std::uint64_t>(index));
    std::optional<std::string> text;
    if (length != -1) {
        text = c.windows.SendForText(c.target.control, combo ? wmsg::kCbGetLbText : wmsg::kLbGetText,
                                     static_cast<std::uint64_t>(index), static_cast<std::size_t>(length));
    }
    if (!text) {
        c.Fail();
        return;
    }
    c.result.SetText(*text);
}

void GetSelected(const Context& c) {
    const auto selection = static_cast<std::uint32_t>(c.Send(wmsg::kEmGetSel));
    const std::uint32_t start = selection & 0xFFFF, end = selection >> 16;
    const std::int64_t length = c.Send(wmsg::kGetTextLength);
    if (start == end || length <= 0 || end > kTextChars) {
        c.Fail();
        return;
    }
    const std::optional<std::string> text =
        c.windows.SendForText(c.target.control, wmsg::kGetText, static_cast<std::uint64_t>(length) + 1,
                              static_cast<std::size_t>(length));
    if (!text || text->size() < end) {
        c.Fail();
        return;
    }
    c.result.SetText(text->substr(start, end - start));
}

void GetCurrentCol(const Context& c) {
    const std::int64_t start = c.Send(wmsg::kEmGetSel) & 0xFFFF;
    const std::int64_t line = c.Send(wmsg::kEmLineFromChar, static_cast<std::uint64_t>(start));
    if (line <= 0) {
        c.result.SetNumber(static_cast<double>(start + 1));
        return;
    }
    std::int64_t position = start;
    while (position > 0 && c.Send(wmsg::kEmLineFromChar, static_cast<std::uint64_t>(position)) == line)
        --position;
    c.result.SetNumber(static_cast<double>(start - position));
}

void GetLine(const Context& c) {
    const std::uint64_t line =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(c.option.AsInteger()) - 1);
    const std::string text =
        c.windows.SendForText(c.target.control, wmsg::kEmGetLine, line, kTextChars).value_or("");
    if (text.empty()) {
        c.Fail();
        return;
    }
    c.result.SetText(text);
}

using SubCommand = void (*)(const Context&);

struct SubCommandRow {
    const char* name;
    SubCommand run;
};

const SubCommandRow kSubCommands[] = {
    {"ISVISIBLE",
     [](const Context& c) { c.result.SetInteger(c.windows.IsVisible(c.target.control) ? 1 : 0); }},
    {"ISENABLED",
     [](const Context& c) { c.result.SetInteger(c.windows.IsEnabled(c.target.control) ? 1 : 0); }},
    {"TABLEFT", [](const Context& c) { PressArrow(c, kVkLeft); }},
    {"TABRIGHT", [](const Context& c) { PressArrow(c, kVkRight); }},
    {"CURRENTTAB",
     [](const Context& c) {
         const std::int64_t tab = c.Send(wmsg::kTcmGetCurSel);
         if (tab == -1) return c.Fail();
         c.result.SetNumber(static_cast<double>(tab + 1));
     }},
    {"SHOWDROPDOWN",
     [](const Context& c) {
         if (c.Send(wmsg::kCbShowDropdown, 1) == 0) c.Fail();
     }},
    {"HIDEDROPDOWN",
     [](const Context& c) {
         if (c.Send(wmsg::kCbShowDropdown, 0) == 0) c.Fail();
     }},
    {"ADDSTRING", [](const Context& c) { ListText(c, wmsg::kCbAddString, wmsg::kLbAddString, false); }},
    {"DELSTRING", [](const Context& c) { ListIndex(c, wmsg::kCbDeleteString, wmsg::kLbDeleteString); }},
    {"FINDSTRING", FindString},
    {"SETCURRENTSELECTION", SetCurrentSelection},
    {"SELECTSTRING", SelectString},
    {"GETCURRENTSELECTION", GetCurrentSelection},
    {"ISCHECKED", [](const Context& c) { c.result.SetInteger(c.Send(wmsg::kBmGetCheck) == 1 ? 1 : 0); }},
    {"CHECK",
     [](const Context& c) {
         if (c.Send(wmsg::kBmGetCheck) == 0) ClickControl(c);
     }},
    {"UNCHECK",
     [](const Context& c) {
         if (c.Send(wmsg::kBmGetCheck) == 1) ClickControl(c);
     }},
    {"GETSELECTED", GetSelected},
    {"GETLINECOUNT",
     [](const Context& c) { c.result.SetNumber(static_cast<double>(c.Send(wmsg::kEmGetLineCount))); }},
    {"GETCURRENTLINE",
     [](const Context& c) {
         c.result.SetNumber(
             static_cast<double>(c.Send(wmsg::kEmLineFromChar, static_cast<std::uint64_t>(-1)) + 1));
     }},
    {"GETCURRENTCOL", GetCurrentCol},
    {"EDITPASTE", [](const Context& c) { c.SendText(wmsg::kEmReplaceSel, 1, c.option.AsText()); }},
    {"GETLINE", GetLine},
};

}  // namespace

void RunControlCommand(CMarquel_Script& engine, const ControlTarget& target, const std::string& command,
                       const ScriptValue& option, ScriptValue& result) {
    const Context context{engine, target, option, result, engine.platform.windows};
    for (const SubCommandRow& row : kSubCommands) {
        if (EqualsIgnoringAsciiCase(command, row.name)) {
            row.run(context);
            return;
        }
    }
    context.Fail();
}

}  // namespace tavrix
