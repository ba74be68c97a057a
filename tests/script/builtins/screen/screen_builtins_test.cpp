// The pixel and cursor built-ins over the simulated screen: coordinate and colour modes, the CHECKCOLOR modes
// and tolerance, PIXELSEARCH shade, step and order, checksums, rectangles partly or wholly off the screen,
// and a screen that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "script/engine_harness.h"

namespace tavrix {
namespace {

// Colours as the screen holds them, 0x00BBGGRR.
constexpr std::uint32_t kTarget = 0x00332211;     // red 0x11, green 0x22, blue 0x33: 0x112233 in a script
constexpr std::uint32_t kInWindow = 0x00CCBBAA;   // 0xAABBCC in a script
constexpr std::uint32_t kNearGrey = 0x00645177;   // red 119, green 81, blue 100
constexpr std::uint32_t kRedder = 0x00646478;     // red 120, green 100, blue 100
constexpr std::uint32_t kGrey100 = 0x00646464;    // 100, 100, 100
constexpr std::uint32_t kOddColumn = 0x000000FF;  // red
constexpr std::uint32_t kLateRow = 0x0000FF00;    // green
constexpr std::uint32_t kEarlyColumn = 0x0000FF01;

// A black 800 x 600 screen with a few known pixels, the cursor on one of them, and a foreground window whose
// top-left corner is (100, 50).
class ScreenDesktop : public ::testing::Test {
  public:
    void SetUp() override {
        SimScreen& s = screen();
        s.SetPixel({10, 20}, kTarget);
        s.SetPixel({110, 70}, kInWindow);
        s.SetPixel({5, 5}, kNearGrey);
        s.SetPixel({6, 5}, kRedder);
        s.SetPixel({40, 40}, kGrey100);
        s.SetPixel({21, 30}, kOddColumn);
        s.SetPixel({60, 5}, kLateRow);  // found after (50, 300): columns come first
        s.SetPixel({50, 300}, kLateRow);
        s.SetPixel({70, 599}, kEarlyColumn);  // the bottom row
        s.SetCursor({5, 5});
        window = h.test.desktop.windows.Add(
            {.title = "Paint", .className = "PaintFrame", .rect = {100, 50, 500, 400}});
        h.test.desktop.input.SetForeground(window);
    }

    SimScreen& screen() { return h.test.desktop.screen; }
    // Runs the setup lines and `$r = expr`; answers $r (an array as its elements joined by spaces) and
    // @ERROR.
    std::pair<std::string, std::string> Eval(const std::vector<std::string>& setup, const std::string& expr) {
        std::vector<std::string> lines = setup;
        lines.push_back("$r = " + expr);
        lines.push_back("$e = @ERROR");
        lines.push_back("If IsArray($r) Then $r = $r[0] & ' ' & $r[1]");
        EXPECT_TRUE(h.Run(lines));
        EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
        return {h.Global("r"), h.Global("e")};
    }

    test::EngineHarness h;
    WindowId window;
};

struct ScreenCase {
    const char* name;
    std::vector<std::string> setup;
    std::string expr;
    std::string result;
    std::string error = "0";
    void (*prepare)(ScreenDesktop&) = nullptr;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenBuiltins : public ScreenDesktop, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenBuiltins, AnswerAsTheRulesSay) {
    const ScreenCase& c = GetParam();
    if (c.prepare) c.prepare(*this);
    auto [result, error] = Eval(c.setup, c.expr);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(error, c.error);
}

const std::vector<std::string> kWindowPixels = {"OPT('PixelCoordMode', 0)"};
const std::vector<std::string> kPlatformColours = {"OPT('ColorMode', 1)"};

void NoForeground(ScreenDesktop& d) {
    d.h.test.desktop.input.SetForeground(WindowId{});
}
void Unreadable(ScreenDesktop& d) {
    d.screen().SetReadable(false);
}
void CursorInWindow(ScreenDesktop& d) {
    d.screen().SetCursor({110, 60});
}
void FarLeftWindow(ScreenDesktop& d) {
    const WindowId far =
        d.h.test.desktop.windows.Add({.title = "Far",
                                      .className = "Far",
                                      .rect = {-2147483647 - 1, -2147483647 - 1, -2147483000, -2147483000}});
    d.h.test.desktop.input.SetForeground(far);
}

INSTANTIATE_TEST_SUITE_P(
    PixelGetColor, ScreenBuiltins,
    ::testing::Values(
        ScreenCase{"ScriptColourIsRgb", {}, "PIXELGETCOLOR(10, 20) = 0x112233", "1"},
        ScreenCase{"ColorModeOneIsPlatformOrder", kPlatformColours, "PIXELGETCOLOR(10, 20) = 0x332211", "1"},
        ScreenCase{"WindowRelative", kWindowPixels, "PIXELGETCOLOR(10, 20) = 0xAABBCC", "1"},
        ScreenCase{"WindowRelativeWithoutWindowIsScreen", kWindowPixels, "PIXELGETCOLOR(10, 20) = 0x112233",
                   "1", "0", NoForeground},
        ScreenCase{"RightOfTheScreen", {}, "PIXELGETCOLOR(800, 0)", "1", "1"},
        ScreenCase{"AboveTheScreen", {}, "PIXELGETCOLOR(0, -1)", "1", "1"},
        ScreenCase{"HugeCoordinatesInWindowMode", kWindowPixels, "PIXELGETCOLOR(2147483647, 0)", "1", "1"},
        ScreenCase{"Unreadable", {}, "PIXELGETCOLOR(10, 20)", "1", "1", Unreadable},
        // A canvas keeps its colour under and around the first pixels painted after a resize.
        ScreenCase{"ResizedCanvasIsItsColour",
                   {},
                   "PIXELGETCOLOR(799, 599) = 0xAABBCC",
                   "1",
                   "0",
                   [](ScreenDesktop& d) { d.screen().Resize(800, 600, kInWindow); }},
        ScreenCase{"PaintedOverAResizedCanvas",
                   {},
                   "PIXELGETCOLOR(10, 20) = 0x112233 And PIXELGETCOLOR(11, 20) = 0xAABBCC",
                   "1",
                   "0",
                   [](ScreenDesktop& d) {
                       d.screen().Resize(800, 600, kInWindow);
                       d.screen().SetPixel({10, 20}, kTarget);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    CheckColor, ScreenBuiltins,
    ::testing::Values(
        ScreenCase{"EqualMatches", {}, "CHECKCOLOR(5, 5, 119, 81, 100, 0)", "1"},
        ScreenCase{"EqualDiffersInBlue", {}, "CHECKCOLOR(5, 5, 119, 81, 101, 0)", "0"},
        ScreenCase{"NotEqualWhenEqual", {}, "CHECKCOLOR(5, 5, 119, 81, 100, 1)", "0"},
        ScreenCase{"NotEqualWhenOneDiffers", {}, "CHECKCOLOR(5, 5, 119, 80, 100, 1)", "1"},
        ScreenCase{"ApproxWithinNineteen", {}, "CHECKCOLOR(5, 5, 100, 100, 100, 2)", "1"},
        ScreenCase{"ApproxTwentyIsTooFar", {}, "CHECKCOLOR(6, 5, 100, 100, 100, 2)", "0"},
        ScreenCase{"ApproxNineteenBelow", {}, "CHECKCOLOR(5, 5, 138, 62, 100, 2)", "1"},
        ScreenCase{"ApproxTwentyBelow", {}, "CHECKCOLOR(5, 5, 139, 81, 100, 2)", "0"},
        ScreenCase{"ApproxTwentyAbove", {}, "CHECKCOLOR(5, 5, 119, 61, 100, 2)", "0"},
        ScreenCase{"OtherModeIsAlwaysOne", {}, "CHECKCOLOR(6, 5, 0, 0, 0, 3)", "1"},
        ScreenCase{"MinusOneIsTheCursor", {}, "CHECKCOLOR(-1, -1, 119, 81, 100, 0)", "1"},
        ScreenCase{"OnlyBothMinusOneIsTheCursor", {}, "CHECKCOLOR(-1, 5, 119, 81, 100, 0)", "1", "1"},
        ScreenCase{"AlwaysScreenCoordinates", kWindowPixels, "CHECKCOLOR(10, 20, 0x11, 0x22, 0x33, 0)", "1"},
        ScreenCase{"UnreadableStaysOne", {}, "CHECKCOLOR(5, 5, 0, 0, 0, 0)", "1", "1", Unreadable}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    PixelSearch, ScreenBuiltins,
    ::testing::Values(
        ScreenCase{"FindsTheColour", {}, "PIXELSEARCH(0, 0, 799, 599, 0x112233)", "10 20"},
        ScreenCase{"ColumnsBeforeRows", {}, "PIXELSEARCH(0, 0, 799, 599, 0x00FF00)", "50 300"},
        ScreenCase{"RightAndBottomInclusive", {}, "PIXELSEARCH(70, 599, 70, 599, 0x01FF00)", "70 599"},
        ScreenCase{"ColorModeOne", kPlatformColours, "PIXELSEARCH(0, 0, 799, 599, 0x332211)", "10 20"},
        ScreenCase{"RgbNotFoundInColorModeOne", kPlatformColours, "PIXELSEARCH(0, 0, 799, 599, 0x112233)",
                   "1", "1"},
        ScreenCase{"WindowRelativeRectangleAndAnswer", kWindowPixels, "PIXELSEARCH(0, 0, 399, 349, 0xAABBCC)",
                   "10 20"},
        ScreenCase{"WindowRelativeIsInsideTheWindowOnly", kWindowPixels,
                   "PIXELSEARCH(0, 0, 399, 349, 0x112233)", "1", "1"},
        ScreenCase{"ShadeReachesTheColour", {}, "PIXELSEARCH(0, 0, 799, 599, 0x5A5A5A, 10)", "40 40"},
        ScreenCase{"ShadeJustShort", {}, "PIXELSEARCH(0, 0, 799, 599, 0x5A5A5A, 9)", "1", "1"},
        ScreenCase{"NegativeShadeIsExact", {}, "PIXELSEARCH(0, 0, 799, 599, 0x656565, -4)", "1", "1"},
        ScreenCase{"ShadeAbove255MatchesAll", {}, "PIXELSEARCH(3, 4, 799, 599, 0xFFFFFF, 300)", "3 4"},
        ScreenCase{"ShadeKeptWithinTheByte",
                   {},
                   "PIXELSEARCH(0, 0, 799, 599, 0xF5F5F5, 20)",
                   "790 590",
                   "0",
                   [](ScreenDesktop& d) {
                       d.screen().Fill({790, 590, 800, 600}, 0x00FFFFFF);
                   }},
        ScreenCase{"StepSkipsOddColumns", {}, "PIXELSEARCH(0, 0, 799, 599, 0xFF0000, 0, 2)", "1", "1"},
        ScreenCase{"StepCountsFromTheLeftEdge", {}, "PIXELSEARCH(1, 0, 799, 599, 0xFF0000, 0, 2)", "21 30"},
        ScreenCase{"StepSkipsRowsToo", {}, "PIXELSEARCH(21, 1, 799, 599, 0xFF0000, 0, 2)", "1", "1"},
        ScreenCase{"StepZeroVisitsEveryPixel", {}, "PIXELSEARCH(0, 0, 799, 599, 0xFF0000, 0, 0)", "21 30"},
        ScreenCase{"StepOneVisitsEveryPixel", {}, "PIXELSEARCH(0, 0, 799, 599, 0xFF0000, 0, 1)", "21 30"},
        ScreenCase{"NotFound", {}, "PIXELSEARCH(0, 0, 799, 599, 0x123456)", "1", "1"},
        ScreenCase{"ReversedRectangleHoldsNothing", {}, "PIXELSEARCH(799, 599, 0, 0, 0x000000)", "1", "1"},
        ScreenCase{"ClippedAtTheTopLeft", {}, "PIXELSEARCH(-10, -10, 15, 25, 0x112233)", "10 20"},
        ScreenCase{"OffScreenPixelsAreNotWhite", {}, "PIXELSEARCH(790, 590, 900, 700, 0xFFFFFF)", "1", "1"},
        ScreenCase{"ClippingKeepsTheGrid", {}, "PIXELSEARCH(-5, 0, 50, 50, 0xFF0000, 0, 2)", "21 30"},
        ScreenCase{"ClippingKeepsTheEvenGrid", {}, "PIXELSEARCH(-4, 0, 50, 50, 0xFF0000, 0, 2)", "1", "1"},
        ScreenCase{"WhollyOffScreen", {}, "PIXELSEARCH(900, 0, 1000, 10, 0x000000)", "1", "1"},
        ScreenCase{"Unreadable", {}, "PIXELSEARCH(0, 0, 799, 599, 0x000000)", "1", "1", Unreadable},
        ScreenCase{"ResizedCanvasInOneColour",
                   {},
                   "PIXELSEARCH(3, 4, 799, 599, 0x646464)",
                   "3 4",
                   "0",
                   [](ScreenDesktop& d) { d.screen().Resize(800, 600, kGrey100); }}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    PixelChecksum, ScreenBuiltins,
    ::testing::Values(
        ScreenCase{"OneBlackPixel", {}, "PIXELCHECKSUM(0, 0, 0, 0)", "196609"},
        // a = 1 + 0x11 + 0x22 + 0x33 = 103; b = 18 + 52 + 103 = 173
        ScreenCase{"OneColouredPixel", {}, "PIXELCHECKSUM(10, 20, 10, 20)", "11337831"},
        // Column by column: the coloured pixel's bytes come last when it is at the bottom of its column.
        ScreenCase{"ColumnOrder", {}, "PIXELCHECKSUM(10, 19, 11, 20)", "52035687"},
        // 1 440 000 black bytes: a = 1, b = 1440000 mod 65521 = 64059; above 2^31, still a positive number.
        ScreenCase{"WholeBlackScreenAboveTwoToThe31",
                   {},
                   "PIXELCHECKSUM(0, 0, 799, 599)",
                   "4198170625",
                   "0",
                   [](ScreenDesktop& d) { d.screen().Resize(800, 600); }},
        ScreenCase{"WindowRelative", kWindowPixels, "PIXELCHECKSUM(-90, -30, -90, -30)", "11337831"},
        ScreenCase{"ClippedToTheScreen", {}, "PIXELCHECKSUM(-5, -5, 0, 0) = PIXELCHECKSUM(0, 0, 0, 0)", "1"},
        ScreenCase{"ReversedIsEmpty", {}, "PIXELCHECKSUM(1, 1, 0, 0)", "1"},
        ScreenCase{"WhollyOffScreenIsEmpty", {}, "PIXELCHECKSUM(800, 0, 900, 10)", "1"},
        ScreenCase{"Unreadable", {}, "PIXELCHECKSUM(0, 0, 0, 0)", "0", "1", Unreadable}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Cursor, ScreenBuiltins,
                         ::testing::Values(ScreenCase{"PositionOnTheScreen", {}, "MOUSEGETPOS()", "5 5"},
                                           ScreenCase{"PositionInTheWindow",
                                                      {"OPT('MouseCoordMode', 0)"},
                                                      "MOUSEGETPOS()",
                                                      "10 10",
                                                      "0",
                                                      CursorInWindow},
                                           ScreenCase{"BeyondThirtyTwoBitsFromAFarWindow",
                                                      {"OPT('MouseCoordMode', 0)"},
                                                      "MOUSEGETPOS()",
                                                      "2147483653 2147483653",
                                                      "0",
                                                      FarLeftWindow},
                                           ScreenCase{"PixelModeLeavesTheMouseAlone", kWindowPixels,
                                                      "MOUSEGETPOS()", "110 60", "0", CursorInWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenDesktop, SearchAndChecksumReadTheScreenOnce) {
    Eval({"$s = PIXELSEARCH(0, 0, 799, 599, 0x123456)"}, "PIXELCHECKSUM(0, 0, 799, 599)");
    EXPECT_EQ(screen().SnapshotReads(), 2);
    EXPECT_EQ(screen().PixelReads(), 0);
}

TEST_F(ScreenDesktop, CursorShapesInTheirOrder) {
    const std::vector<std::pair<int, std::string>> shapes = {{cursor::kAppStarting, "1"},
                                                             {cursor::kArrow, "2"},
                                                             {cursor::kCross, "3"},
                                                             {cursor::kHelp, "4"},
                                                             {cursor::kIBeam, "5"},
                                                             {cursor::kIcon, "6"},
                                                             {cursor::kNo, "7"},
                                                             {cursor::kSize, "8"},
                                                             {cursor::kSizeAll, "9"},
                                                             {cursor::kSizeNeSw, "10"},
                                                             {cursor::kSizeNs, "11"},
                                                             {cursor::kSizeNwSe, "12"},
                                                             {cursor::kSizeWe, "13"},
                                                             {cursor::kUpArrow, "14"},
                                                             {cursor::kWait, "15"},
                                                             {0, "0"},
                                                             {32517, "0"}};
    for (const auto& [shape, expected] : shapes) {
        SCOPED_TRACE(shape);
        screen().SetCursorShape(shape);
        EXPECT_EQ(Eval({}, "MOUSEGETCURSOR()"), std::make_pair(expected, std::string("0")));
    }
}

}  // namespace
}  // namespace tavrix
