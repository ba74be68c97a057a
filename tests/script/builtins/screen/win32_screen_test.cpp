// The screen family and the screen built-ins on the real screen under Wine: a window of the test's own,
// painted in known colours, is read pixel by pixel and as a snapshot, searched and summed. Each case first
// waits (generously) until the window shows on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/win32_screen.h"
#include "script/builtins/pixel_scan.h"
#include "script/builtins/screen/painted_window.h"
#include "support/real_desktop_script.h"

namespace tavrix {
namespace {

using test::PaintedWindow;

Point OnScreen(Point inWindow) {
    return Point{PaintedWindow::kLeft + inWindow.x, PaintedWindow::kTop + inWindow.y};
}

// Points of the window where blocks meet, in its corners and around the marker.
std::vector<Point> ProbePoints() {
    std::vector<Point> points = {{0, 0},     {79, 0},   {80, 0},    {159, 0},
                                 {0, 59},    {0, 60},   {79, 59},   {80, 60},
                                 {159, 119}, {40, 100}, {120, 100}, PaintedWindow::kMarker};
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            points.push_back({PaintedWindow::kMarker.x + dx, PaintedWindow::kMarker.y + dy});
        }
    }
    return points;
}

class PaintedScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(window.ok());
        ASSERT_TRUE(window.PumpUntil([this] { return Shows(); })) << "the painted window never showed";
    }
    // The window is on the screen once every probe point reads as painted.
    bool Shows() {
        if (window.paints() == 0) return false;
        for (const Point p : ProbePoints()) {
            if (screen.Pixel(OnScreen(p)) != PaintedWindow::ColourAt(p)) return false;
        }
        return true;
    }

    // The window's top-left part and a little of the screen around it.
    static Rect PartOfTheWindow() {
        return Rect{PaintedWindow::kLeft - 3, PaintedWindow::kTop - 2, PaintedWindow::kLeft + 150,
                    PaintedWindow::kTop + 70};
    }
    // The points where the snapshot and a read of the pixel there disagree.
    int DifferencesFromPixels(const ScreenSnapshot& snapshot) {
        int differences = 0;
        for (int y = snapshot.area.top; y < snapshot.area.bottom; ++y) {
            for (int x = snapshot.area.left; x < snapshot.area.right; ++x) {
                if (screen.Pixel({x, y}) != snapshot.At(x, y)) ++differences;
            }
        }
        return differences;
    }
    // The window's points inside the snapshot that do not hold the painted colour.
    static int DifferencesFromPainting(const ScreenSnapshot& snapshot) {
        int differences = 0;
        for (int y = 0; y < PaintedWindow::kHeight; ++y) {
            for (int x = 0; x < PaintedWindow::kWidth; ++x) {
                const Point s = OnScreen({x, y});
                if (s.x < snapshot.area.left || s.x >= snapshot.area.right || s.y < snapshot.area.top ||
                    s.y >= snapshot.area.bottom) {
                    continue;
                }
                if (snapshot.At(s.x, s.y) != PaintedWindow::ColourAt({x, y})) ++differences;
            }
        }
        return differences;
    }

    PaintedWindow window{cursor::kCross};
    Win32Screen screen;
};

TEST_F(PaintedScreen, PixelsReadAsPainted) {
    for (const Point p : ProbePoints()) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(screen.Pixel(OnScreen(p)), PaintedWindow::ColourAt(p));
    }
}

TEST_F(PaintedScreen, SnapshotHoldsWhatPixelsRead) {
    const Rect area = PartOfTheWindow();
    ScreenSnapshot snapshot;
    ASSERT_TRUE(screen.Snapshot(area, snapshot));
    ASSERT_EQ(snapshot.area, area);
    ASSERT_EQ(snapshot.pixels.size(), static_cast<std::size_t>(snapshot.Width() * snapshot.Height()));
    EXPECT_EQ(DifferencesFromPixels(snapshot), 0);
    for (const Point p : ProbePoints()) {
        const Point s = OnScreen(p);
        if (s.x < area.right && s.y < area.bottom) {
            EXPECT_EQ(snapshot.At(s.x, s.y), PaintedWindow::ColourAt(p));
        }
    }
}

// One snapshot after another, of other sizes and places: each holds what its own area shows, whether the
// screen is read into memory made for it or into what the one before left, and the whole screen is read as
// deep as it goes, row for row.
TEST_F(PaintedScreen, SnapshotsInTurnEachHoldTheirOwnArea) {
    const Rect part = PartOfTheWindow();
    const Rect partMoved{part.left + 9, part.top + 45, part.right + 9, part.bottom + 45};
    const Rect areas[] = {part, screen.PixelArea(), part, partMoved,
                          Rect{part.left, part.top, part.left + 1, part.top + 1}};
    ScreenSnapshot snapshot;
    for (const Rect& area : areas) {
        SCOPED_TRACE(std::to_string(area.left) + "," + std::to_string(area.top) + " - " +
                     std::to_string(area.right) + "," + std::to_string(area.bottom));
        ASSERT_TRUE(screen.Snapshot(area, snapshot));
        ASSERT_EQ(snapshot.area, area);
        ASSERT_EQ(snapshot.pixels.size(), static_cast<std::size_t>(snapshot.Width() * snapshot.Height()));
        EXPECT_EQ(DifferencesFromPainting(snapshot), 0);
        // Down a column through the window, every row as a read of its pixel answers.
        const int x = std::clamp(OnScreen(PaintedWindow::kMarker).x, area.left, area.right - 1);
        int differences = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            if (snapshot.At(x, y) != screen.Pixel({x, y})) ++differences;
        }
        EXPECT_EQ(differences, 0);
    }
}

// A snapshot of an area read before holds the screen as it is now: with the window gone from it, the painted
// colours are gone from the snapshot too.
TEST_F(PaintedScreen, SnapshotOfTheSameAreaSeesTheScreenChange) {
    const Rect part = PartOfTheWindow();
    ScreenSnapshot snapshot;
    ASSERT_TRUE(screen.Snapshot(part, snapshot));
    ASSERT_EQ(DifferencesFromPainting(snapshot), 0);
    ShowWindow(window.hwnd(), SW_HIDE);
    const Point marker = OnScreen(PaintedWindow::kMarker);
    ASSERT_TRUE(window.PumpUntil([&] { return screen.Pixel(marker) != PaintedWindow::kMarkerColour; }))
        << "the hidden window stayed on the screen";
    ASSERT_TRUE(window.PumpUntil([&] {
        return screen.Snapshot(part, snapshot) && snapshot.At(marker.x, marker.y) == screen.Pixel(marker);
    })) << "the snapshot kept the window";
    EXPECT_NE(snapshot.At(marker.x, marker.y), PaintedWindow::kMarkerColour);
    EXPECT_EQ(DifferencesFromPixels(snapshot), 0);
}

TEST_F(PaintedScreen, ScreenAndPixelArea) {
    const Rect screenRect = screen.ScreenRect();
    const Rect pixels = screen.PixelArea();
    EXPECT_GT(screenRect.right - screenRect.left, PaintedWindow::kLeft + PaintedWindow::kWidth);
    EXPECT_GT(screenRect.bottom - screenRect.top, PaintedWindow::kTop + PaintedWindow::kHeight);
    EXPECT_LE(pixels.left, screenRect.left);
    EXPECT_LE(pixels.top, screenRect.top);
    EXPECT_GE(pixels.right, screenRect.right);
    EXPECT_GE(pixels.bottom, screenRect.bottom);
    EXPECT_EQ(screen.Pixel({pixels.right, 0}), std::nullopt);
}

TEST_F(PaintedScreen, CursorPositionAndShapeOverTheWindow) {
    const Point over = OnScreen({100, 30});
    ASSERT_TRUE(SetCursorPos(over.x, over.y));
    // The pointer moving in makes the window set its class cursor.
    EXPECT_TRUE(window.PumpUntil([&] { return screen.CursorPosition() == over; }));
    EXPECT_TRUE(window.PumpUntil([&] { return screen.CursorShape() == cursor::kCross; }))
        << "shape " << screen.CursorShape();
}

// An engine over the real desktop; an array result reads as its two elements joined by a space.
class PaintedScreenScripts : public PaintedScreen, public test::RealDesktopScript {
  protected:
    std::string Eval(const std::string& expr, const std::vector<std::string>& setup = {}) {
        return RealDesktopScript::Eval(expr, setup, {"If IsArray($r) Then $r = $r[0] & ' ' & $r[1]"});
    }
    static std::string Pair(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    static std::string Args(Point p) { return std::to_string(p.x) + ", " + std::to_string(p.y); }
};

TEST_F(PaintedScreenScripts, PixelGetColorOfKnownPoints) {
    for (const Point p : ProbePoints()) {
        SCOPED_TRACE(Pair(p));
        const std::uint32_t rgb = SwapRedAndBlue(PaintedWindow::ColourAt(p));
        EXPECT_EQ(Eval("PIXELGETCOLOR(" + Args(OnScreen(p)) + ")"), std::to_string(rgb));
        EXPECT_EQ(error, "0");
    }
    EXPECT_EQ(Eval("PIXELGETCOLOR(" + Args(OnScreen({0, 0})) + ")", {"OPT('ColorMode', 1)"}),
              std::to_string(PaintedWindow::kTopLeft));
}

TEST_F(PaintedScreenScripts, SearchesFindThePaintedColours) {
    const Rect s = screen.ScreenRect();
    const std::string whole =
        "0, 0, " + std::to_string(s.right - 1) + ", " + std::to_string(s.bottom - 1) + ", ";
    EXPECT_EQ(Eval("PIXELSEARCH(" + whole + "0xEFCDAB)"), Pair(OnScreen(PaintedWindow::kMarker)));
    EXPECT_EQ(Eval("PIXELSEARCH(" + whole + "0x112233)"), Pair(OnScreen({0, 0})));
    // Inside the top-left block the marker's colour is near enough only with a wide shade.
    const std::string block = Args(OnScreen({0, 0})) + ", " + Args(OnScreen({79, 59}));
    EXPECT_EQ(Eval("PIXELSEARCH(" + block + ", 0x000000)"), "1");
    EXPECT_EQ(error, "1");
    EXPECT_EQ(Eval("PIXELSEARCH(" + block + ", 0x000000, 0x33)"), Pair(OnScreen({0, 0})));
    // A step of 7 from the left edge meets the bottom-right block first at its seventh-grid corner.
    EXPECT_EQ(Eval("PIXELSEARCH(" + Args(OnScreen({0, 0})) + ", " + Args(OnScreen({159, 119})) +
                   ", 0x0000FF, 0, 7)"),
              Pair(OnScreen({84, 63})));
    EXPECT_EQ(Eval("CHECKCOLOR(" + Args(OnScreen({40, 100})) + ", 0, 255, 0, 0)"), "1");
    EXPECT_EQ(Eval("CHECKCOLOR(" + Args(OnScreen({40, 100})) + ", 0, 255, 0, 1)"), "0");
}

TEST_F(PaintedScreenScripts, WindowRelativeCoordinates) {
    ASSERT_TRUE(window.PumpUntil([this] {
        SetForegroundWindow(window.hwnd());
        return GetForegroundWindow() == window.hwnd();
    }));
    const std::vector<std::string> relative = {"OPT('PixelCoordMode', 0)"};
    EXPECT_EQ(Eval("PIXELSEARCH(0, 0, 159, 119, 0x0000FF)", relative), "80 60");
    EXPECT_EQ(Eval("PIXELGETCOLOR(" + Args(PaintedWindow::kMarker) + ")", relative),
              std::to_string(0xEFCDAB));
    const Point over = OnScreen({15, 25});
    ASSERT_TRUE(SetCursorPos(over.x, over.y));
    ASSERT_TRUE(window.PumpUntil([&] { return screen.CursorPosition() == over; }));
    EXPECT_EQ(Eval("MOUSEGETPOS()", {"OPT('MouseCoordMode', 0)"}), "15 25");
    EXPECT_EQ(Eval("MOUSEGETPOS()", {"OPT('MouseCoordMode', 1)"}), Pair(over));
}

// Column by column over the whole window: the order of the blocks and the marker's place both count.
TEST_F(PaintedScreenScripts, ChecksumOfTheWindow) {
    std::uint64_t a = 1;
    std::uint64_t b = 0;
    for (int x = 0; x < PaintedWindow::kWidth; ++x) {
        for (int y = 0; y < PaintedWindow::kHeight; ++y) {
            const std::uint32_t colour = PaintedWindow::ColourAt({x, y});
            for (int shift = 0; shift < 24; shift += 8) {
                a = (a + ((colour >> shift) & 0xFF)) % 65521;
                b = (b + a) % 65521;
            }
        }
    }
    const Point last{PaintedWindow::kWidth - 1, PaintedWindow::kHeight - 1};
    EXPECT_EQ(Eval("PIXELCHECKSUM(" + Args(OnScreen({0, 0})) + ", " + Args(OnScreen(last)) + ")"),
              std::to_string((b << 16) | a));
    EXPECT_EQ(error, "0");
}

}  // namespace
}  // namespace tavrix
