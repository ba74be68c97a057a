// Sound, clipboard and download built-ins over the simulated desktop.
#include <gtest/gtest.h>

#include <string>

#include "script/engine_harness.h"

namespace tavrix {
namespace {

TEST(SoundTest, PlayReportsAFileThatCannotBePlayed) {
    struct Case {
        std::string line;
        std::string error;
        bool waited;
        std::string stillPlaying;
    };
    for (const Case& c : {Case{"SOUNDPLAY('ding.wav')", "0", false, "ding.wav"},
                          Case{"SOUNDPLAY('ding.wav', 1)", "0", true, ""},
                          Case{"SOUNDPLAY('ding.wav', 2)", "0", false, "ding.wav"},
                          Case{"SOUNDPLAY('missing.wav', 1)", "1", false, ""}}) {
        SCOPED_TRACE(c.line);
        test::EngineHarness h;
        h.test.desktop.sound.MakePlayable("ding.wav");
        ASSERT_TRUE(h.Run({"$r = " + c.line, "$e = @error"}));
        EXPECT_EQ(h.Global("r"), "1");
        EXPECT_EQ(h.Global("e"), c.error);
        EXPECT_EQ(h.test.desktop.sound.Playing(), c.stillPlaying);
        if (c.error == "0") {
            EXPECT_EQ(h.test.desktop.sound.Played().at(0).wait, c.waited);
        }
    }
}

TEST(SoundTest, EmptyNameStopsWhatPlays) {
    test::EngineHarness h;
    h.test.desktop.sound.MakePlayable("loop.wav");
    ASSERT_TRUE(h.Run({"SOUNDPLAY('loop.wav')", "$r = SOUNDPLAY('')", "$e = @error"}));
    EXPECT_EQ(h.test.desktop.sound.Playing(), "");
    EXPECT_EQ(h.Global("r"), "1");
    EXPECT_EQ(h.Global("e"), "0");
}

TEST(SoundTest, VolumeOutsideItsRangeSetsErrorAndChangesNothing) {
    struct Case {
        std::string percent;
        std::string error;
        int volume;
    };
    for (const Case& c : {Case{"50", "0", 50}, Case{"0", "0", 0}, Case{"100", "0", 100}, Case{"101", "1", 30},
                          Case{"-1", "1", 30}, Case{"'abc'", "0", 0}}) {
        SCOPED_TRACE(c.percent);
        test::EngineHarness h;
        ASSERT_TRUE(
            h.Run({"SOUNDSETWAVEVOLUME(30)", "$r = SOUNDSETWAVEVOLUME(" + c.percent + ")", "$e = @error"}));
        EXPECT_EQ(h.Global("r"), "1");
        EXPECT_EQ(h.Global("e"), c.error);
        EXPECT_EQ(h.test.desktop.sound.Volume(), c.volume);
    }
}

TEST(ClipboardTest, PutThenGetGivesTheTextBackAndAnEmptyClipboardSetsError) {
    test::EngineHarness h;
    ASSERT_TRUE(h.Run({"$empty = CLIPGET()", "$e1 = @error", "$put = CLIPPUT('two' & @CRLF & 'lines')",
                       "$got = CLIPGET()", "$e2 = @error"}));
    EXPECT_EQ(h.Global("empty"), "");
    EXPECT_EQ(h.Global("e1"), "1");
    EXPECT_EQ(h.Global("put"), "1");
    EXPECT_EQ(h.Global("got"), "two\r\nlines");
    EXPECT_EQ(h.Global("e2"), "0");
}

class DownloadTest : public testing::Test {
  protected:
    std::string Download(const std::string& url) {
        EXPECT_TRUE(h.Run({"$r = URLDOWNLOADTOFILE('" + url + "', '" + target + "')"}));
        return h.Global("r");
    }

    test::EngineHarness h;
    test::TempFolder folder;
    std::string target = folder.Join("page.html");
};

TEST_F(DownloadTest, WholeDownloadLandsInTheFile) {
    const std::string page(20000, 'p');  // more than one block
    h.test.desktop.net.Serve("http://example.test/page", page);
    EXPECT_EQ(Download("http://example.test/page"), "1");
    EXPECT_TRUE(test::ReadBytes(target) == page);
}

TEST_F(DownloadTest, UnknownUrlLeavesAnExistingFileAlone) {
    test::WriteBytes(target, "old");
    EXPECT_EQ(Download("http://example.test/none"), "0");
    EXPECT_EQ(test::ReadBytes(target), "old");
}

TEST_F(DownloadTest, ReadErrorRemovesThePartOfTheFile) {
    h.test.desktop.net.Serve("http://example.test/broken", std::string(20000, 'b'), 9000);
    EXPECT_EQ(Download("http://example.test/broken"), "0");
    EXPECT_FALSE(test::Exists(target));
}

TEST_F(DownloadTest, FileThatCannotBeCreatedAnswersZero) {
    h.test.desktop.net.Serve("http://example.test/page", "x");
    target = folder.Join("no folder") + "\\page.html";
    EXPECT_EQ(Download("http://example.test/page"), "0");
}

TEST_F(DownloadTest, MissingInternetLibraryStopsTheScript) {
    h.test.desktop.net.RemoveLibrary();
    EXPECT_EQ(Download("http://example.test/page"), "");
    EXPECT_NE(h.OnlyBoxText().find("Unable to load the internet libraries"), std::string::npos);
}

}  // namespace
}  // namespace tavrix
