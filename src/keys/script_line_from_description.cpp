// Action description -> script line, for saving the editor's action list.
#include <algorithm>
#include <climits>
#include <string>

#include "base/ascii_case.h"
#include "base/leading_integer.h"
#include "keys/action_description.h"
#include "keys/action_text.h"

namespace tavrix {

namespace {

using namespace action_text;

// WAIT covers up to a minute; longer waits use WAITLONG.
constexpr long long kLongestShortWait = 60000;

// "Mouse Left Click, N times": N, or "1" without the " times" ending.
std::string_view ClickCount(std::string_view statement) {
    if (!statement.ends_with("times")) return "1";
    std::size_t begin = After(statement.find(", "), 2);
    return Slice(statement, begin, statement.find(" times", begin));
}

std::string Click(std::string_view statement, std::string_view function, std::string_view button) {
    return std::string(function) + "(\"" + std::string(button) + "\", " + std::string(ClickCount(statement)) +
           ")";
}

std::string LeftClick(std::string_view statement, std::size_t) {
    return Click(statement, "MouseClick", "left");
}
std::string RightClick(std::string_view statement, std::size_t) {
    return Click(statement, "MouseClick", "right");
}
std::string DoubleClick(std::string_view statement, std::size_t) {
    return Click(statement, "MouseDoubleClick", "left");
}

// Mouse Scroll Up / Mouse Scroll Down
std::string Scroll(std::string_view statement, std::size_t prefixLength) {
    return EqualsIgnoringAsciiCase(Slice(statement, prefixLength), "Up") ? "MouseWheel(\"up\")"
                                                                         : "MouseWheel(\"down\")";
}

std::string LeftDown(std::string_view, std::size_t) {
    return "MouseDown(\"left\")";
}
std::string LeftUp(std::string_view, std::size_t) {
    return "MouseUp(\"left\")";
}
std::string RightDown(std::string_view, std::size_t) {
    return "MouseDown(\"right\")";
}
std::string RightUp(std::string_view, std::size_t) {
    return "MouseUp(\"right\")";
}

// "Mouse move to X, Y" / "Relative mouse move DX, DY": the values after the prefix and its space.
std::string Move(std::string_view statement, std::size_t prefixLength, std::string_view function) {
    std::size_t comma = statement.find(',');
    std::string_view x = Slice(statement, prefixLength + 1, comma);
    std::string_view y = Slice(statement, After(comma, 2));
    return std::string(function) + "(" + std::string(x) + ", " + std::string(y) + ")";
}

std::string MouseMove(std::string_view statement, std::size_t prefixLength) {
    return Move(statement, prefixLength, "MouseMove");
}
std::string RelativeMove(std::string_view statement, std::size_t prefixLength) {
    return Move(statement, prefixLength, "MouseRelativeMove");
}

// "Key Press K" / "Key Press K, N times"; the comma key, whose name is a comma, reads "Key Press ," and
// "Key Press ,, N times".
std::string KeyAction(std::string_view statement, std::size_t prefixLength, std::string_view function) {
    std::string line = std::string(function) + "(\"\",\"\",\"\",\"";
    std::size_t comma = statement.find(',');
    if (comma == npos) return line + std::string(Slice(statement, prefixLength)) + "\", 1)";
    if (comma == prefixLength) {
        std::string commaTwice = std::string(Slice(statement, 0, prefixLength)) + ",,";
        std::size_t repeated = statement.find(commaTwice);
        std::string_view count =
            repeated == npos ? "1" : WithoutSuffix(Slice(statement, repeated + commaTwice.size()), " times");
        return line + ",\"," + std::string(count) + ")";
    }
    std::string_view key = Slice(statement, prefixLength, comma);
    std::string_view count = WithoutSuffix(Slice(statement, After(statement.find(", ", comma), 2)), " times");
    return line + std::string(key) + "\", " + std::string(count) + ")";
}

std::string KeyPress(std::string_view statement, std::size_t prefixLength) {
    return KeyAction(statement, prefixLength, "KeySend");
}
std::string KeyUp(std::string_view statement, std::size_t prefixLength) {
    return KeyAction(statement, prefixLength, "KeyUp");
}
std::string KeyDown(std::string_view statement, std::size_t prefixLength) {
    return KeyAction(statement, prefixLength, "KeyDown");
}

long long SaturatingProduct(long long value, long long factor) {
    if (value > LLONG_MAX / factor) return LLONG_MAX;
    if (value < -LLONG_MAX / factor) return -LLONG_MAX;
    return value * factor;
}

// "Wait N milliseconds", and the panels' "Wait N seconds" and "Wait N minutes".
std::string Wait(std::string_view statement, std::size_t) {
    struct Unit {
        std::string_view name;
        long long milliseconds;
    };
    // "milliseconds" also ends with "seconds", so it is tried first.
    constexpr Unit kUnits[] = {{" milliseconds", 1}, {" seconds", 1000}, {" minutes", 60000}};
    std::string_view number = Slice(statement, 5);
    long long factor = 1;
    for (const Unit& unit : kUnits) {
        if (statement.ends_with(unit.name.substr(1))) {
            number = Slice(statement, 5, statement.size() - std::min(statement.size(), unit.name.size()));
            factor = unit.milliseconds;
            break;
        }
    }
    long long ms = SaturatingProduct(ReadLeadingInt64(number), factor);
    return (ms > kLongestShortWait ? "WAITLONG(" : "WAIT(") + std::to_string(ms) + ")";
}

// "Input text T": double quotes cannot be written inside the Send argument, so they are dropped.
std::string InputText(std::string_view statement, std::size_t) {
    std::string text;
    for (char c : Slice(statement, 11)) {
        if (c != '"') text += c;
    }
    return "Send(\"" + text + "\")";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Characters 2i+1 and 2i+2 of "RRGGBB"; a missing character counts as 0.
int ColourComponent(std::string_view colour, std::size_t i) {
    auto digit = [&](std::size_t at) { return at < colour.size() ? HexDigit(colour[at]) : 0; };
    return digit(2 * i) * 16 + digit(2 * i + 1);
}

// "If color at (X, Y) MODE #RRGGBB, Then" / "If color at mouse point MODE #RRGGBB, Then"
std::string IfColor(std::string_view statement, std::size_t) {
    constexpr std::string_view kAtPoint = "If color at (";
    constexpr std::string_view kAtMouse = "If color at mouse point";
    std::string x = "-1";
    std::string y = "-1";
    std::size_t modeStart = kAtMouse.size() + 1;
    if (statement.starts_with(kAtPoint)) {
        std::size_t comma = statement.find(',');
        std::size_t close = statement.find(')');
        x = TrimLeadingSpaces(Slice(statement, kAtPoint.size(), comma));
        y = TrimLeadingSpaces(Slice(statement, After(comma, 1), close));
        modeStart = After(close, 2);
    }
    std::string_view mode = Slice(statement, modeStart);
    const char* m = mode.starts_with("Equal to") ? "0" : mode.starts_with("Unqual to") ? "1" : "2";
    std::string_view colour = WithoutSuffix(Slice(statement, After(statement.find('#'), 1)), ", Then");
    return "If CheckColor(" + x + "," + y + "," + std::to_string(ColourComponent(colour, 0)) + "," +
           std::to_string(ColourComponent(colour, 1)) + "," + std::to_string(ColourComponent(colour, 2)) +
           "," + m + ") Then";
}

// Else, EndIf and Comment: read the same in both forms.
std::string Unchanged(std::string_view statement, std::size_t) {
    return std::string(statement);
}

// "TAG L": the name after "TAG" and its space.
std::string Tag(std::string_view statement, std::size_t) {
    return "TAG $" + std::string(Slice(statement, 4));
}

// "Switch to TAG L"
std::string SwitchToTag(std::string_view statement, std::size_t prefixLength) {
    return "GOTO $" + std::string(Slice(statement, prefixLength + 1));
}

// "Start loopI, loop N times"
std::string StartLoop(std::string_view statement, std::size_t prefixLength) {
    constexpr std::string_view kLoop = ", loop ";
    std::string_view index = Slice(statement, prefixLength, statement.find(','));
    std::string_view count =
        WithoutSuffix(Slice(statement, After(statement.find(kLoop), kLoop.size())), " times");
    return "For $count" + std::string(index) + " = 1 To " + std::string(count);
}

// "End loop block"
std::string EndLoop(std::string_view, std::size_t) {
    return "Next";
}

// Searched in this order; the first prefix the statement starts with decides its form.
constexpr StatementForm kForms[] = {
    {"Mouse Left Click", LeftClick},
    {"Mouse Right Click", RightClick},
    {"Mouse Double Click", DoubleClick},
    {"Mouse Scroll ", Scroll},
    {"Mouse Left Down", LeftDown},
    {"Mouse Left Up", LeftUp},
    {"Mouse Right Down", RightDown},
    {"Mouse Right Up", RightUp},
    {"Mouse move to", MouseMove},
    {"Relative mouse move", RelativeMove},
    {"Key Press ", KeyPress},
    {"Key Up ", KeyUp},
    {"Key Down ", KeyDown},
    {"Wait", Wait},
    {"Input text", InputText},
    {"If color at ", IfColor},
    {"Else", Unchanged},
    {"EndIf", Unchanged},
    {"TAG", Tag},
    {"Switch to TAG", SwitchToTag},
    {"Start loop", StartLoop},
    {"End loop block", EndLoop},
    {kCommentMark, Unchanged},
};

std::string ScriptStatement(std::string_view statement) {
    for (const StatementForm& form : kForms) {
        if (statement.starts_with(form.prefix)) return form.convert(statement, form.prefix.size());
    }
    return std::string();
}

}  // namespace

std::string ScriptLineFromDescription(std::string_view description) {
    SplitText split = SplitSuffixes(description, kDescriptionWindowSuffix);
    std::string line = ScriptStatement(split.statement);
    // A description outside the vocabulary writes nothing, not a line made of its suffixes alone.
    if (line.empty()) return line;
    if (!split.windowSuffix.empty()) line += "->" + std::string(split.windowSuffix);
    if (split.fasterSpeed) line += kFasterSpeedMark;
    return line;
}

std::vector<std::string> ComposeScript(const std::vector<std::string>& descriptions) {
    std::vector<std::string> lines;
    for (const std::string& description : descriptions) {
        std::string line = ScriptLineFromDescription(description);
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tavrix
