// Script line -> action description, for the editor's action list.
#include <string>

#include "base/ascii_case.h"
#include "base/code_page_1252.h"
#include "base/leading_integer.h"
#include "keys/action_description.h"
#include "keys/action_text.h"

namespace tavrix {

namespace {

using namespace action_text;

// ", N times" unless the count is exactly one.
std::string Times(std::string_view count) {
    if (count == "1") return std::string();
    return ", " + std::string(count) + " times";
}

// MouseClick("left", N) and its kin: the word in the first pair of double quotes (the closing quote is
// searched from two characters after the opening one).
std::string ButtonWord(std::string_view statement) {
    std::size_t open = statement.find('"');
    return std::string(Slice(statement, After(open, 1), statement.find('"', After(open, 2))));
}

// MouseClick("left", N): the count after the first ", " up to the closing parenthesis.
std::string_view ClickCount(std::string_view statement) {
    return Slice(statement, After(statement.find(", "), 2), LastCharacter(statement));
}

std::string MouseClick(std::string_view statement, std::size_t) {
    std::string button = ButtonWord(statement);
    if (!button.empty()) button[0] = UpperChar1252(button[0]);
    return "Mouse " + button + " Click" + Times(ClickCount(statement));
}

std::string MouseDoubleClick(std::string_view statement, std::size_t) {
    return "Mouse Double Click" + Times(ClickCount(statement));
}

// MouseWheel("up") / MouseWheel("down")
std::string MouseWheel(std::string_view statement, std::size_t prefixLength) {
    std::string_view argument = TrimLeadingSpaces(Slice(statement, prefixLength));
    argument = Slice(argument, 0, LastCharacter(argument));
    return EqualsIgnoringAsciiCase(argument, "\"up\"") ? "Mouse Scroll Up" : "Mouse Scroll Down";
}

// MouseDown("left") / MouseUp("right"): the button word capitalised.
std::string ButtonAction(std::string_view statement, std::string_view action) {
    std::string button = ButtonWord(statement);
    for (std::size_t i = 0; i < button.size(); ++i) {
        button[i] = i == 0 ? UpperChar1252(button[i]) : LowerChar1252(button[i]);
    }
    return "Mouse " + button + " " + std::string(action);
}

std::string MouseDown(std::string_view statement, std::size_t) {
    return ButtonAction(statement, "Down");
}
std::string MouseUp(std::string_view statement, std::size_t) {
    return ButtonAction(statement, "Up");
}

// MouseMove(X, Y) / MouseRelativeMove(DX, DY): "X, Y".
std::string Coordinates(std::string_view statement) {
    std::size_t comma = statement.find(',');
    std::string_view x = TrimLeadingSpaces(Slice(statement, After(statement.find('('), 1), comma));
    std::string_view y = TrimLeadingSpaces(Slice(statement, After(comma, 1), LastCharacter(statement)));
    return std::string(x) + ", " + std::string(y);
}

std::string MouseMove(std::string_view statement, std::size_t) {
    return "Mouse move to " + Coordinates(statement);
}

std::string MouseRelativeMove(std::string_view statement, std::size_t) {
    return "Relative mouse move " + Coordinates(statement);
}

// KeySend("","","","K", N) and its kin: K starts after the three empty arguments and the opening quote of
// the fourth and runs to the last double quote; N follows the last comma.
std::string KeyAction(std::string_view statement, std::size_t prefixLength, std::string_view action) {
    constexpr std::size_t kEmptyArgumentsAndQuote = 10;  // "","","","
    std::string_view key = Slice(statement, prefixLength + kEmptyArgumentsAndQuote, statement.rfind('"'));
    std::string_view count =
        TrimLeadingSpaces(Slice(statement, After(statement.rfind(','), 1), LastCharacter(statement)));
    return std::string(action) + std::string(key) + Times(count);
}

std::string KeySend(std::string_view statement, std::size_t prefixLength) {
    return KeyAction(statement, prefixLength, "Key Press ");
}
std::string KeyUp(std::string_view statement, std::size_t prefixLength) {
    return KeyAction(statement, prefixLength, "Key Up ");
}
std::string KeyDown(std::string_view statement, std::size_t prefixLength) {
    return KeyAction(statement, prefixLength, "Key Down ");
}

// WAIT(MS) / WAITLONG(MS)
std::string Wait(std::string_view statement, std::size_t) {
    std::string_view ms = Slice(statement, After(statement.find('('), 1), statement.rfind(')'));
    return "Wait " + std::string(ms) + " milliseconds";
}

// Send("T")
std::string Send(std::string_view statement, std::size_t) {
    return "Input text " + std::string(Slice(statement, After(statement.find('"'), 1), statement.rfind('"')));
}

// TAG $L
std::string Tag(std::string_view statement, std::size_t prefixLength) {
    return "TAG " + std::string(Slice(statement, prefixLength));
}

// GOTO $L
std::string Goto(std::string_view statement, std::size_t prefixLength) {
    return "Switch to TAG " + std::string(Slice(statement, prefixLength));
}

// For $countI = 1 To N
std::string ForLoop(std::string_view statement, std::size_t prefixLength) {
    std::string_view index = TrimTrailingSpaces(Slice(statement, prefixLength, statement.find('=')));
    std::string_view count = Slice(statement, After(statement.rfind(' '), 1));
    return "Start loop" + std::string(index) + ", loop " + std::string(count) + " times";
}

// Next
std::string Next(std::string_view, std::size_t) {
    return "End loop block";
}

// Comment:, Else and EndIf read the same in both forms.
std::string Unchanged(std::string_view statement, std::size_t) {
    return std::string(statement);
}

// The two hexadecimal digits of a colour component; a digit outside 0 to 15 is left out.
std::string HexByte(std::string_view component) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    long long value = ReadLeadingInt64(component);
    std::string hex;
    for (long long digit : {value / 16, value % 16}) {
        if (digit >= 0 && digit <= 15) hex += kDigits[digit];
    }
    return hex;
}

// If CheckColor(X,Y,C1,C2,C3,M) Then
std::string CheckColor(std::string_view statement, std::size_t) {
    constexpr int kArguments = 6;
    std::string_view arguments[kArguments];
    std::size_t start = After(statement.find('('), 1);
    for (int i = 0; i < kArguments; ++i) {
        std::size_t end = i < kArguments - 1 ? statement.find(',', start) : statement.find(')', start);
        arguments[i] = TrimLeadingSpaces(Slice(statement, start, end));
        start = After(end, 1);
    }
    std::string description =
        arguments[0] == "-1" && arguments[1] == "-1"
            ? std::string("If color at mouse point ")
            : "If color at (" + std::string(arguments[0]) + ", " + std::string(arguments[1]) + ") ";
    if (arguments[5] == "0") {
        description += "Equal to #";
    } else if (arguments[5] == "1") {
        description += "Unqual to #";
    } else {
        description += "Approximately equal to #";
    }
    for (int i = 2; i <= 4; ++i) description += HexByte(arguments[i]);
    return description + ", Then";
}

// Searched in this order; the first prefix the statement starts with decides its form.
constexpr StatementForm kForms[] = {
    {"MouseClick(", MouseClick},
    {"MouseDoubleClick(", MouseDoubleClick},
    {"MouseWheel(", MouseWheel},
    {"MouseDown(", MouseDown},
    {"MouseUp(", MouseUp},
    {"MouseMove(", MouseMove},
    {"MouseRelativeMove(", MouseRelativeMove},
    {"KeySend(", KeySend},
    {"KeyUp(", KeyUp},
    {"KeyDown(", KeyDown},
    {"WAIT(", Wait},
    {"WAITLONG(", Wait},
    {"Send(", Send},
    {"TAG $", Tag},
    {"GOTO $", Goto},
    {"For $count", ForLoop},
    {"Next", Next},
    {kCommentMark, Unchanged},
    {"If CheckColor(", CheckColor},
    {"Else", Unchanged},
    {"EndIf", Unchanged},
};

std::string DescribeStatement(std::string_view statement) {
    for (const StatementForm& form : kForms) {
        if (statement.starts_with(form.prefix)) return form.convert(statement, form.prefix.size());
    }
    return std::string();
}

}  // namespace

std::string DescribeScriptLine(std::string_view line) {
    SplitText split = SplitSuffixes(line, kScriptWindowSuffix);
    std::string description = DescribeStatement(split.statement);
    // Kept even after a statement outside the vocabulary, so the row still shows its window.
    if (!split.windowSuffix.empty()) description += split.windowSuffix.substr(2);  // without "->"
    if (split.fasterSpeed) description += kFasterSpeedMark;
    return description;
}

std::vector<std::string> DescribeScript(const std::vector<std::string>& scriptLines) {
    std::vector<std::string> descriptions;
    descriptions.reserve(scriptLines.size());
    for (const std::string& line : scriptLines) descriptions.push_back(DescribeScriptLine(line));
    return descriptions;
}

}  // namespace tavrix
