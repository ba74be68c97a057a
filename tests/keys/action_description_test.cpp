#include "keys/action_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

struct FormCase {
    const char* name;
    const char* line;
    const char* description;
};

// Lines that the editor shows and writes back unchanged.
const FormCase kForms[] = {
    {"LeftClickOnce", R"(MouseClick("left", 1))", "Mouse Left Click"},
    {"LeftClickThrice", R"(MouseClick("left", 3))", "Mouse Left Click, 3 times"},
    {"RightClickOnce", R"(MouseClick("right", 1))", "Mouse Right Click"},
    {"RightClickTwice", R"(MouseClick("right", 2))", "Mouse Right Click, 2 times"},
    {"DoubleClickOnce", R"(MouseDoubleClick("left", 1))", "Mouse Double Click"},
    {"DoubleClickFourTimes", R"(MouseDoubleClick("left", 4))", "Mouse Double Click, 4 times"},
    {"ScrollUp", R"(MouseWheel("up"))", "Mouse Scroll Up"},
    {"ScrollDown", R"(MouseWheel("down"))", "Mouse Scroll Down"},
    {"LeftDown", R"(MouseDown("left"))", "Mouse Left Down"},
    {"LeftUp", R"(MouseUp("left"))", "Mouse Left Up"},
    {"RightDown", R"(MouseDown("right"))", "Mouse Right Down"},
    {"RightUp", R"(MouseUp("right"))", "Mouse Right Up"},
    {"Move", "MouseMove(100, 200)", "Mouse move to 100, 200"},
    {"RelativeMove", "MouseRelativeMove(-5, 12)", "Relative mouse move -5, 12"},
    {"KeyPressOnce", R"(KeySend("","","","<F1>", 1))", "Key Press <F1>"},
    {"KeyPressTwice", R"(KeySend("","","","<F5>", 2))", "Key Press <F5>, 2 times"},
    {"KeyPressNameWithSpace", R"(KeySend("","","","<L Ctrl>", 1))", "Key Press <L Ctrl>"},
    {"CommaPressOnce", R"(KeySend("","","",",",1))", "Key Press ,"},
    {"CommaPressThrice", R"(KeySend("","","",",", 3))", "Key Press ,, 3 times"},
    {"KeyUpOnce", R"(KeyUp("","","","<Ctrl>", 1))", "Key Up <Ctrl>"},
    {"KeyUpTwice", R"(KeyUp("","","","A", 2))", "Key Up A, 2 times"},
    {"CommaUp", R"(KeyUp("","","",",",1))", "Key Up ,"},
    {"KeyDownOnce", R"(KeyDown("","","","<Shift>", 1))", "Key Down <Shift>"},
    {"KeyDownTwice", R"(KeyDown("","","","\", 2))", R"(Key Down \, 2 times)"},
    {"CommaDownTwice", R"(KeyDown("","","",",", 2))", "Key Down ,, 2 times"},
    {"Wait", "WAIT(500)", "Wait 500 milliseconds"},
    {"WaitOneMinute", "WAIT(60000)", "Wait 60000 milliseconds"},
    {"WaitLong", "WAITLONG(60001)", "Wait 60001 milliseconds"},
    {"Send", R"(Send("hello, world"))", "Input text hello, world"},
    {"CheckColorEqual", "If CheckColor(100,200,255,128,0,0) Then",
     "If color at (100, 200) Equal to #FF8000, Then"},
    {"CheckColorMouseUnequal", "If CheckColor(-1,-1,0,255,0,1) Then",
     "If color at mouse point Unqual to #00FF00, Then"},
    {"CheckColorApproximate", "If CheckColor(5,6,1,2,171,2) Then",
     "If color at (5, 6) Approximately equal to #0102AB, Then"},
    {"Else", "Else", "Else"},
    {"EndIf", "EndIf", "EndIf"},
    {"Tag", "TAG $start", "TAG start"},
    {"Goto", "GOTO $start", "Switch to TAG start"},
    {"For", "For $count1 = 1 To 5", "Start loop1, loop 5 times"},
    {"Next", "Next", "End loop block"},
    {"Comment", "Comment: check the inbox, then wait", "Comment: check the inbox, then wait"},
    {"WindowAndFasterSpeed", R"(MouseClick("left", 1)-> At Win [0]=> [remove on faster speed])",
     "Mouse Left Click At Win [0]=> [remove on faster speed]"},
    {"WindowOnly", R"(KeyDown("","","","<Ctrl>", 1)-> At Win [1])", "Key Down <Ctrl> At Win [1]"},
    {"FasterSpeedOnly", "WAIT(300)=> [remove on faster speed]",
     "Wait 300 milliseconds=> [remove on faster speed]"},
    {"CountAndWindow", R"(MouseClick("right", 2)-> At Win [12])", "Mouse Right Click, 2 times At Win [12]"},
    {"CommaAndWindow", R"(KeySend("","","",",", 2)-> At Win [3])", "Key Press ,, 2 times At Win [3]"},
};

class ActionForms : public testing::TestWithParam<FormCase> {};

TEST_P(ActionForms, ConvertThereAndBack) {
    const FormCase& c = GetParam();
    EXPECT_EQ(DescribeScriptLine(c.line), c.description);
    EXPECT_EQ(ScriptLineFromDescription(c.description), c.line);
}

INSTANTIATE_TEST_SUITE_P(Vocabulary, ActionForms, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<FormCase>& info) { return info.param.name; });

// Lines that come back different from an editor round trip, and texts outside the vocabulary.
struct OneWayCase {
    const char* name;
    const char* from;
    const char* to;
};

class Describe : public testing::TestWithParam<OneWayCase> {};

TEST_P(Describe, GivesTheDescription) {
    EXPECT_EQ(DescribeScriptLine(GetParam().from), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Describe,
    testing::Values(OneWayCase{"CommaWithSpacedCount", R"(KeySend("","","",",", 1))", "Key Press ,"},
                    OneWayCase{"ShortWaitWrittenLong", "WAITLONG(500)", "Wait 500 milliseconds"},
                    OneWayCase{"LongWaitWrittenShort", "WAIT(70000)", "Wait 70000 milliseconds"},
                    OneWayCase{"UserCall", R"(MsgBox(0, "Title", "Text"))", ""},
                    OneWayCase{"UserCallKeepsItsSuffixes",
                               R"(MsgBox(0, "a", "b")-> At Win [0]=> [remove on faster speed])",
                               " At Win [0]=> [remove on faster speed]"},
                    OneWayCase{"WheelCaseAndSpaces", R"(MouseWheel( "UP"))", "Mouse Scroll Up"},
                    OneWayCase{"OtherButton", R"(MouseClick("middle", 1))", "Mouse Middle Click"},
                    OneWayCase{"ButtonCapitalised", R"(MouseDown("LEFT"))", "Mouse Left Down"},
                    OneWayCase{"SpacedCoordinates", "MouseMove( 7,   8)", "Mouse move to 7, 8"},
                    OneWayCase{"OtherColourMode", "If CheckColor(1, 2, 16, 0, 15, 7) Then",
                               "If color at (1, 2) Approximately equal to #10000F, Then"},
                    OneWayCase{"ColourOutOfRange", "If CheckColor(1,2,300,-1,0,0) Then",
                               "If color at (1, 2) Equal to #C000, Then"},
                    OneWayCase{"LastWindowSuffixCounts", R"(Send("a-> At Win [1]")-> At Win [2])",
                               "Input text a-> At Win [1] At Win [2]"},
                    OneWayCase{"UnclosedWindowSuffix", R"(Send("a")-> At Win [2)", "Input text a"},
                    OneWayCase{"QuotesInsideText", R"(Send("say "hi""))", R"(Input text say "hi")"},
                    OneWayCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<OneWayCase>& info) { return info.param.name; });

class Compose : public testing::TestWithParam<OneWayCase> {};

TEST_P(Compose, GivesTheScriptLine) {
    EXPECT_EQ(ScriptLineFromDescription(GetParam().from), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, Compose,
    testing::Values(OneWayCase{"Seconds", "Wait 2 seconds", "WAIT(2000)"},
                    OneWayCase{"SixtySeconds", "Wait 60 seconds", "WAIT(60000)"},
                    OneWayCase{"SecondsAboveAMinute", "Wait 61 seconds", "WAITLONG(61000)"},
                    OneWayCase{"Minutes", "Wait 2 minutes", "WAITLONG(120000)"},
                    OneWayCase{"MillisecondsAtThreshold", "Wait 60000 milliseconds", "WAIT(60000)"},
                    OneWayCase{"MillisecondsAboveThreshold", "Wait 60001 milliseconds", "WAITLONG(60001)"},
                    OneWayCase{"HugeWaitSaturates", "Wait 99999999999999999999 minutes",
                               "WAITLONG(9223372036854775807)"},
                    OneWayCase{"QuotesDropped", R"(Input text say "hi")", R"(Send("say hi"))"},
                    OneWayCase{"ScrollIgnoresCase", "Mouse Scroll uP", R"(MouseWheel("up"))"},
                    OneWayCase{"ScrollOtherWord", "Mouse Scroll sideways", R"(MouseWheel("down"))"},
                    OneWayCase{"ColourInLowerCase", "If color at (1, 2) Equal to #ff80aB, Then",
                               "If CheckColor(1,2,255,128,171,0) Then"},
                    OneWayCase{"ColourNotHex", "If color at (1, 2) Unqual to #GZ, Then",
                               "If CheckColor(1,2,0,0,0,1) Then"},
                    OneWayCase{"TwoWindowParts", "Input text a At Win [1] b At Win [2]",
                               R"(Send("a At Win [1] b")-> At Win [2])"},
                    OneWayCase{"UnclosedWindowPart", "Input text see At Win [3", R"(Send("see At Win [3"))"},
                    OneWayCase{"UnknownDescription", "Hello", ""},
                    OneWayCase{"UnknownKeepsNoSuffix", "Hello At Win [0]=> [remove on faster speed]", ""},
                    OneWayCase{"OnlySuffixes", " At Win [0]", ""}, OneWayCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<OneWayCase>& info) { return info.param.name; });

TEST(ActionScript, DescribesEveryLineAndComposesOnlyKnownOnes) {
    const std::vector<std::string> lines = {"MouseMove(1, 2)", R"(MsgBox(0, "a", "b"))", "WAITLONG(500)"};
    const std::vector<std::string> descriptions = DescribeScript(lines);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Mouse move to 1, 2", "", "Wait 500 milliseconds"}));
    EXPECT_EQ(ComposeScript(descriptions), (std::vector<std::string>{"MouseMove(1, 2)", "WAIT(500)"}));
    EXPECT_TRUE(ComposeScript({"", "nothing known", " At Win [1]"}).empty());
}

}  // namespace
}  // namespace tavrix
