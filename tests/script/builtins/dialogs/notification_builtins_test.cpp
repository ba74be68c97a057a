// Splash, progress and tray built-ins over the simulated desktop: the window each leaves on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine_harness.h"

namespace tavrix {
namespace {

TEST(SplashTest, TextWindowTakesItsSizePositionOptionsAndFont) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$r = SPLASHTEXTON('Note', 'Hello', 300, 200, 10, 20, 6, 'Courier', 14, 700)"}));
    EXPECT_EQ(h.Global("r"), "1");
    ASSERT_TRUE(h.test.desktop.dialogs.Splash());
    const SplashRequest& s = h.test.desktop.dialogs.Splash()->request;
    EXPECT_EQ(s.title, "Note");
    EXPECT_EQ(s.text, "Hello");
    EXPECT_EQ(s.width, 300);
    EXPECT_EQ(s.height, 200);
    EXPECT_EQ(s.x, 10);
    EXPECT_EQ(s.y, 20);
    EXPECT_EQ(s.align, TextAlign::Left);
    EXPECT_FALSE(s.topmost);
    EXPECT_TRUE(s.caption);
    EXPECT_TRUE(s.disabled);
    EXPECT_EQ(s.fontName, "Courier");
    EXPECT_EQ(s.fontPoints, 14);
    EXPECT_EQ(s.fontWeight, 700);
    EXPECT_FALSE(s.picture);
}

TEST(SplashTest, AbsentOrOutOfRangeArgumentsTakeTheDefaults) {
    struct Case {
        std::string line;
        TextAlign align;
        bool caption, topmost, disabled;
        int points, weight;
    };
    for (const Case& c : {Case{"SPLASHTEXTON('t', 'x')", TextAlign::Centre, true, true, true, 12, 400},
                          Case{"SPLASHTEXTON('t', 'x', -1, -1, -1, -1, -1, '', 5, 1001)", TextAlign::Centre,
                               true, true, true, 12, 400},
                          Case{"SPLASHTEXTON('t', 'x', 1, 1, 0, 0, 8 + 1 + 16)", TextAlign::Right, false,
                               true, false, 12, 400},
                          Case{"SPLASHTEXTON('t', 'x', 1, 1, 0, 0, 12, 'Arial', 6, 0)", TextAlign::Centre,
                               true, true, true, 6, 0}}) {
        SCOPED_TRACE(c.line);
        test::EngineHarness h;
        ASSERT_TRUE(h.Run({c.line}));
        ASSERT_TRUE(h.test.desktop.dialogs.Splash());
        const SplashRequest& s = h.test.desktop.dialogs.Splash()->request;
        EXPECT_EQ(s.align, c.align);
        EXPECT_EQ(s.caption, c.caption);
        EXPECT_EQ(s.topmost, c.topmost);
        EXPECT_EQ(s.disabled, c.disabled);
        EXPECT_EQ(s.fontPoints, c.points);
        EXPECT_EQ(s.fontWeight, c.weight);
        if (c.line == "SPLASHTEXTON('t', 'x')") {
            EXPECT_EQ(s.width, 500);
            EXPECT_EQ(s.height, 400);
            EXPECT_FALSE(s.x);
            EXPECT_FALSE(s.y);
            EXPECT_EQ(s.fontName, "");
        }
    }
}

TEST(SplashTest, OffRemovesTheWindowAndANewOneReplacesIt) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"SPLASHTEXTON('t', 'first')", "SPLASHTEXTON('t', 'second')"}));
    EXPECT_EQ(h.test.desktop.dialogs.Splash()->request.text, "second");
    ASSERT_TRUE(h.Run({"SPLASHOFF()", "SPLASHOFF()"}));
    EXPECT_FALSE(h.test.desktop.dialogs.Splash());
}

TEST(SplashTest, PictureMustBeAFileOfAPictureFormat) {
    test::TempFolder folder;
    test::WriteBytes(folder.Join("a.bmp"), std::string("BM") + std::string(60, '\0'));
    test::WriteBytes(folder.Join("a.txt"), "not a picture");
    struct Case {
        std::string file;
        bool shown;
    };
    for (const Case& c : {Case{"a.bmp", true}, Case{"a.txt", false}, Case{"missing.bmp", false}}) {
        SCOPED_TRACE(c.file);
        test::EngineHarness h;
        ASSERT_TRUE(h.Run({"SPLASHTEXTON('t', 'before')",
                           "$r = SPLASHIMAGEON('Picture', '" + folder.Join(c.file) + "', 64, 32)"}));
        const std::optional<SimSplash>& splash = h.test.desktop.dialogs.Splash();
        EXPECT_EQ(splash.has_value(), c.shown);
        if (c.shown) {
            EXPECT_EQ(h.Global("r"), "1");
            EXPECT_EQ(splash->request.picture->substr(0, 2), "BM");
            EXPECT_EQ(splash->request.width, 64);
            EXPECT_EQ(splash->request.height, 32);
            EXPECT_EQ(h.OnlyBoxText(), "<0 boxes>");
        } else {
            EXPECT_NE(h.OnlyBoxText().find("The requested picture file could not be loaded."),
                      std::string::npos);
            EXPECT_EQ(h.Global("r"), "");
        }
    }
}

TEST(ProgressTest, SetMovesTheBarOnlyWithinRangeAndOnlyWithAWindow) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$r = PROGRESSSET(40, 'ignored')"}));
    EXPECT_EQ(h.Global("r"), "1");
    EXPECT_FALSE(h.test.desktop.dialogs.Progress());

    struct Step {
        std::string line;
        int percent;
        std::string main, sub;
    };
    ASSERT_TRUE(h.Run({"PROGRESSON('Copying', 'Main', 'Sub', -1, -1, 2)"}));
    ASSERT_TRUE(h.test.desktop.dialogs.Progress());
    EXPECT_FALSE(h.test.desktop.dialogs.Progress()->request.topmost);
    EXPECT_FALSE(h.test.desktop.dialogs.Progress()->request.x);
    for (const Step& s :
         {Step{"PROGRESSSET(50)", 50, "Main", "Sub"}, Step{"PROGRESSSET(150)", 50, "Main", "Sub"},
          Step{"PROGRESSSET(-1, 'Next')", 50, "Main", "Next"},
          Step{"PROGRESSSET(100, '', 'Done')", 100, "Done", "Next"},
          Step{"PROGRESSSET(0, 'a', '')", 0, "", "a"}}) {
        SCOPED_TRACE(s.line);
        ASSERT_TRUE(h.Run({s.line}));
        const SimProgress& p = *h.test.desktop.dialogs.Progress();
        EXPECT_EQ(p.percent, s.percent);
        EXPECT_EQ(p.request.mainText, s.main);
        EXPECT_EQ(p.request.subText, s.sub);
    }
    ASSERT_TRUE(h.Run({"PROGRESSOFF()"}));
    EXPECT_FALSE(h.test.desktop.dialogs.Progress());
}

TEST(TrayTipTest, BalloonTextsAreCutAndTheTimeoutIsInMilliseconds) {
    test::EngineHarness h;
    const std::string longTitle(70, 't');
    const std::string longText(300, 'x');
    ASSERT_TRUE(
        h.Run({"$r = TRAYTIP('" + longTitle + "', '" + longText + "', 3, 1)", "TRAYTIP('a', 'b', -5)"}));
    EXPECT_EQ(h.Global("r"), "1");
    const std::vector<TrayTip>& tips = h.test.desktop.dialogs.TrayTips();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0].title, std::string(63, 't'));
    EXPECT_EQ(tips[0].text, std::string(255, 'x'));
    EXPECT_EQ(tips[0].timeoutMs, 3000);
    EXPECT_EQ(tips[0].iconFlags, 1u);
    EXPECT_EQ(tips[1].timeoutMs, 0);
    EXPECT_EQ(tips[1].iconFlags, 0u);
}

}  // namespace
}  // namespace tavrix
