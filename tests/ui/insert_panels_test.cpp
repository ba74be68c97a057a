// What each insertion panel's buttons compose, the other panel's loops and tags, the colour picker's texts
// and the path measuring tool.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/insert_panels.h"

namespace tavrix {
namespace {

struct ComposedCase {
    const char* name;
    std::optional<std::string> composed;
    std::optional<std::string> expected;
};

class ComposedTextTest : public testing::TestWithParam<ComposedCase> {};

TEST_P(ComposedTextTest, IsExactlyTheDescription) {
    EXPECT_EQ(GetParam().composed, GetParam().expected);
}

using Text = std::optional<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Panels, ComposedTextTest,
    testing::Values(
        ComposedCase{"LeftClick", MouseClickAction("Left Click", 1), "Mouse Left Click"},
        ComposedCase{"RightClickThrice", MouseClickAction("Right Click", 3), "Mouse Right Click, 3 times"},
        ComposedCase{"DoubleClickOnce", MouseClickAction("Double Click", 1), "Mouse Double Click"},
        ComposedCase{"DoubleClickTwice", MouseClickAction("Double Click", 2), "Mouse Double Click, 2 times"},
        ComposedCase{"LeftDownThrice", MouseClickAction("Left Down", 3), "Mouse Left Down, 3 times"},
        ComposedCase{"MoveTo", MouseMoveAction("120", "45"), "Mouse move to 120, 45"},
        ComposedCase{"RelativeMove", RelativeMoveAction("-5", "12"), "Relative mouse move -5, 12"},
        ComposedCase{"KeyPress", KeyAction("Key Press", "A", 1), "Key Press A"},
        ComposedCase{"KeyDownThrice", KeyAction("Key Down", "<F5>", 3), "Key Down <F5>, 3 times"},
        ComposedCase{"KeyEmpty", KeyAction("Key Up", "", 2), std::nullopt},
        ComposedCase{"WaitMinutes", WaitAction(2, "minutes"), "Wait 2 minutes"},
        ComposedCase{"WaitMilliseconds", WaitAction(250, "milliseconds"), "Wait 250 milliseconds"},
        ComposedCase{"InputText", InputTextAction("hello, world"), "Input text hello, world"},
        ComposedCase{"InputTextEmpty", InputTextAction(""), std::nullopt},
        // A description is one line: every line break of the typed text becomes one blank.
        ComposedCase{"InputTextLineBreaks", InputTextAction("one\r\ntwo\nthree\rfour\r\n"),
                     "Input text one two three four "},
        ComposedCase{"SwitchTo", SwitchToTagAction("Retry"), "Switch to TAG Retry"},
        ComposedCase{"SwitchToEmpty", SwitchToTagAction(""), std::nullopt},
        ComposedCase{"EndLoop", Text(kEndLoopAction), "End loop block"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Panels, CountsStayWithinTheirFieldsRange) {
    EXPECT_EQ(CountFromText("3", kMaxClickCount), 3);
    EXPECT_EQ(CountFromText("", kMaxClickCount), 1);
    EXPECT_EQ(CountFromText("123456", kMaxWaitCount), kMaxWaitCount);
}

TEST(Panels, LoopsAreNumberedFromOneAndTagsListedOnce) {
    COtherPanelModel other;
    EXPECT_EQ(other.loopCounter(), 0);
    EXPECT_EQ(other.StartLoop(3), "Start loop1, loop 3 times");
    EXPECT_EQ(other.StartLoop(1), "Start loop2, loop 1 times");

    EXPECT_EQ(other.InsertTag("Retry"), Text("TAG Retry"));
    EXPECT_EQ(other.InsertTag("retry"), Text("TAG retry"));
    EXPECT_EQ(other.InsertTag("Done"), Text("TAG Done"));
    EXPECT_EQ(other.InsertTag(""), std::nullopt);
    EXPECT_EQ(other.tags(), (std::vector<std::string>{"Retry", "Done"}));
}

struct ColourCase {
    const char* name;
    ColourCompare compare;
    const char* condition;
};

class ColourCompareTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourCompareTest, InsertsTheConditionElseAndEndIf) {
    EXPECT_EQ(ColourCompareRows(GetParam().compare),
              (std::vector<std::string>{GetParam().condition, "Else", "EndIf"}));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, ColourCompareTest,
    testing::Values(
        ColourCase{"MousePointEqual", {false, "0", "0", "equal", "FF0000"},
                   "If color at mouse point Equal to #FF0000, Then"},
        ColourCase{"FollowingPointApprox", {true, "10", "20", "approx", "00FF00"},
                   "If color at (10, 20) Approximately equal to #00FF00, Then"},
        ColourCase{"NotEqual", {false, "5", "6", "not equal", "0000FF"},
                   "If color at mouse point Unqual to #0000FF, Then"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Panels, ColourTextsPutRedFirst) {
    const std::uint32_t orange = 0x0080FF;  // 0x00BBGGRR
    EXPECT_EQ(ColourRgbText(orange), "255,128,0");
    EXPECT_EQ(ColourHexText(orange), "FF8000");
    for (const ColourItem& item : InitialColourItems()) {
        SCOPED_TRACE(item.text);
        EXPECT_EQ(ColourHexText(item.colour), item.text);
    }
    EXPECT_EQ(PointText(Point{12, 34}), "12, 34");
}

TEST(Panels, PathMeasureStandsInTheLivePositionUntilBothPointsAreSet) {
    CPathMeasure measure;
    const Point live{100, 50};
    EXPECT_EQ(measure.Point1Text(live), "( 100, 50 )");
    EXPECT_EQ(measure.RelativeMoveText(live), "( 0, 0 )");
    measure.SetPoint1(Point{10, 20});
    EXPECT_EQ(measure.Point1Text(live), "( 10, 20 )");
    EXPECT_EQ(measure.RelativeMoveText(live), "( 90, 30 )");
    // Only one point set: OK gives no move at all.
    EXPECT_EQ(measure.Result(), (Point{0, 0}));
    measure.SetPoint2(Point{4, 30});
    EXPECT_EQ(measure.Point2Text(live), "( 4, 30 )");
    EXPECT_EQ(measure.RelativeMoveText(Point{0, 0}), "( -6, 10 )");
    EXPECT_EQ(measure.Result(), (Point{-6, 10}));
}

}  // namespace
}  // namespace tavrix
