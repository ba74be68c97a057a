// PIXELSEARCH and PIXELCHECKSUM scan one snapshot of the screen; what they answer must be what reading the
// same points one by one answers. A random canvas of few colours (so that searches find things), random
// rectangles reaching past every edge or reversed, random shades, steps and modes, against a reference that
// follows the rules literally with one pixel read per point.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "script/engine_harness.h"

namespace tavrix {
namespace {

constexpr int kWidth = 61;
constexpr int kHeight = 47;

struct Query {
    int left, top, right, bottom;
    std::uint32_t colour;  // as the script gives it
    int shade;
    int step;
    bool colorMode;
    bool windowRelative;
};

std::uint32_t SwapRedBlue(std::uint32_t c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

class PixelReference : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::uint32_t palette[] = {0x000000, 0x102030, 0x112233, 0xFFFFFF, 0x807F7E, 0x0A0B0C};
        std::uniform_int_distribution<int> pick(0, 5);
        screen().Resize(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) screen().SetPixel({x, y}, palette[pick(random)]);
        }
        window = h.test.desktop.windows.Add({.title = "W", .className = "W", .rect = {7, 3, 40, 30}});
        h.test.desktop.input.SetForeground(window);
    }
    SimScreen& screen() { return h.test.desktop.screen; }

    Query RandomQuery() {
        std::uniform_int_distribution<int> coordinate(-15, 75);
        std::uniform_int_distribution<int> shade(-5, 300);
        std::uniform_int_distribution<int> step(-1, 6);
        std::uniform_int_distribution<int> coin(0, 1);
        std::uniform_int_distribution<int> component(0, 255);
        const std::uint32_t colours[] = {0x112233, 0xFFFFFF, 0x807F7E, 0x0A0B0C, 0x332211, 0x000000};
        Query q{};
        q.left = coordinate(random);
        q.top = coordinate(random);
        // Mostly proper rectangles, sometimes reversed ones.
        q.right = coin(random) || coin(random) ? q.left + coordinate(random) + 15 : coordinate(random);
        q.bottom = coin(random) || coin(random) ? q.top + coordinate(random) + 15 : coordinate(random);
        q.colour = coin(random) ? colours[component(random) % 6]
                                : static_cast<std::uint32_t>(component(random) * 65536 +
                                                             component(random) * 256 + component(random));
        q.shade = coin(random) ? shade(random) % 40 : shade(random);
        q.step = step(random);
        q.colorMode = coin(random);
        q.windowRelative = coin(random);
        return q;
    }

    std::string Call(const char* name, const Query& q, bool search) {
        std::string call = std::string(name) + "(" + std::to_string(q.left) + ", " + std::to_string(q.top) +
                           ", " + std::to_string(q.right) + ", " + std::to_string(q.bottom);
        if (search) {
            call += ", " + std::to_string(q.colour) + ", " + std::to_string(q.shade) + ", " +
                    std::to_string(q.step);
        }
        return call + ")";
    }

    // What the engine answers: "x y" or "none" for a search, the number for a checksum.
    std::pair<std::string, std::string> Engine(const Query& q) {
        const std::string modes = "OPT('ColorMode', " + std::to_string(q.colorMode) + ")";
        const std::string coords = "OPT('PixelCoordMode', " + std::to_string(q.windowRelative ? 0 : 1) + ")";
        EXPECT_TRUE(
            h.Run({modes, coords, "$a = " + Call("PIXELSEARCH", q, true), "If @ERROR Then", "$s = 'none'",
                   "Else", "$s = $a[0] & ' ' & $a[1]", "EndIf", "$c = " + Call("PIXELCHECKSUM", q, false)}));
        return {h.Global("s"), h.Global("c")};
    }

    // The rules read literally, one pixel per point; points off the screen have no colour.
    std::pair<std::string, std::string> Reference(const Query& q) {
        const int dx = q.windowRelative ? 7 : 0;
        const int dy = q.windowRelative ? 3 : 0;
        const std::uint32_t wanted = q.colorMode ? q.colour : SwapRedBlue(q.colour);
        const int shade = q.shade < 0 ? 0 : (q.shade > 255 ? 255 : q.shade);
        const int step = q.step > 1 ? q.step : 1;
        std::string found = "none";
        for (int x = q.left + dx; x <= q.right + dx && found == "none"; x += step) {
            for (int y = q.top + dy; y <= q.bottom + dy; y += step) {
                const std::optional<std::uint32_t> pixel = screen().Pixel({x, y});
                if (!pixel) continue;
                bool match = true;
                for (int i = 0; i < 3; ++i) {
                    const int have = static_cast<int>((*pixel >> (8 * i)) & 0xFF);
                    const int want = static_cast<int>((wanted >> (8 * i)) & 0xFF);
                    if (have < want - shade || have > want + shade) match = false;
                }
                if (match) {
                    found = std::to_string(x - dx) + " " + std::to_string(y - dy);
                    break;
                }
            }
        }
        std::uint32_t a = 1;
        std::uint32_t b = 0;
        for (int x = q.left + dx; x <= q.right + dx; ++x) {
            for (int y = q.top + dy; y <= q.bottom + dy; ++y) {
                const std::optional<std::uint32_t> pixel = screen().Pixel({x, y});
                if (!pixel) continue;
                for (int i = 0; i < 3; ++i) {
                    a = (a + ((*pixel >> (8 * i)) & 0xFF)) % 65521;
                    b = (b + a) % 65521;
                }
            }
        }
        return {found, std::to_string((static_cast<std::uint64_t>(b) << 16) | a)};
    }

    std::mt19937 random{20261210};
    test::EngineHarness h;
    WindowId window;
};

TEST_F(PixelReference, SnapshotScansAnswerAsPointByPointReads) {
    int found = 0;
    for (int i = 0; i < 400; ++i) {
        const Query q = RandomQuery();
        SCOPED_TRACE(Call("PIXELSEARCH", q, true) + " ColorMode " + std::to_string(q.colorMode) +
                     " window-relative " + std::to_string(q.windowRelative));
        const auto expected = Reference(q);
        EXPECT_EQ(Engine(q), expected);
        if (expected.first != "none") ++found;
    }
    // The cases must exercise both answers of a search.
    EXPECT_GT(found, 100);
    EXPECT_LT(found, 350);
}

// Sums that grow large: a tall canvas, mostly white, summed over many rows at once and over parts of it.
TEST_F(PixelReference, ChecksumsOfTallAreasAnswerAsPointByPointReads) {
    constexpr int kTallWidth = 37;
    constexpr int kTallHeight = 2500;
    screen().Resize(kTallWidth, kTallHeight, 0xFFFFFF);
    std::uniform_int_distribution<int> x(0, kTallWidth - 1);
    std::uniform_int_distribution<int> y(0, kTallHeight - 1);
    for (int i = 0; i < 500; ++i) screen().SetPixel({x(random), y(random)}, 0x0A0B0C);
    const Query queries[] = {
        {0, 0, kTallWidth - 1, kTallHeight - 1, 0, 0, 1, true, false},
        {-5, -20, kTallWidth + 5, kTallHeight + 20, 0, 0, 1, true, false},
        {3, 511, 20, 2100, 0, 0, 1, true, false},
        {kTallWidth - 1, 0, kTallWidth - 1, kTallHeight - 1, 0, 0, 1, true, false},
    };
    for (const Query& q : queries) {
        SCOPED_TRACE(Call("PIXELCHECKSUM", q, false));
        EXPECT_EQ(Engine(q).second, Reference(q).second);
    }
}

}  // namespace
}  // namespace tavrix
