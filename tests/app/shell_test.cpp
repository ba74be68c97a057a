// The application shell's decisions over a real program folder: the settings files, the tips, the share page
// and the update check.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/shell/settings_files.h"
#include "app/shell/share_page.h"
#include "app/shell/tips_of_the_day.h"
#include "app/shell/update_check.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

using test::Exists;
using test::ReadBytes;
using test::WriteBytes;

// --- "option.ini" and "dcm.ini" ---

struct SettingsCase {
    const char* name;
    std::optional<std::string> file;  // nullopt: no file
    bool showTip;
    bool firstStart;
    bool confirm;  // the same text as "dcm.ini", with showcofm= for showtip=
};

std::string AsConfirmFile(std::string text) {
    for (std::size_t at = text.find("showtip="); at != std::string::npos; at = text.find("showtip=", at))
        text.replace(at, 8, "showcofm=");
    return text;
}

class SettingsFileTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFileTest, ReadsAsTheProgramWroteThem) {
    const SettingsCase& c = GetParam();
    test::TempFolder program;
    test::RealFiles files;
    if (c.file) {
        WriteBytes(program.Join("option.ini"), *c.file);
        WriteBytes(program.Join("dcm.ini"), AsConfirmFile(*c.file));
    }
    const TipSettings tips = ReadTipSettings(files, program.path());
    EXPECT_EQ(tips.showTip, c.showTip);
    EXPECT_EQ(tips.firstStart, c.firstStart);
    EXPECT_EQ(ConfirmBeforeDeletingActions(files, program.path()), c.confirm);
}

const std::string kLong(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileTest,
    ::testing::Values(SettingsCase{"Missing", std::nullopt, true, true, true},
                      SettingsCase{"Empty", "", true, false, true},
                      SettingsCase{"Zero", "showtip=0\n", false, false, false},
                      SettingsCase{"ZeroCrLf", "showtip=0\r\n", false, false, false},
                      SettingsCase{"ZeroWithoutLineEnd", "showtip=0", false, false, false},
                      SettingsCase{"One", "showtip=1\r\n", true, false, true},
                      SettingsCase{"DoubleZero", "showtip=00\n", true, false, true},
                      SettingsCase{"No", "showtip=no\n", true, false, true},
                      SettingsCase{"ZeroAndBlank", "showtip=0 \n", true, false, true},
                      SettingsCase{"Upper", "SHOWTIP=0\n", true, false, true},
                      SettingsCase{"Indented", " showtip=0\n", true, false, true},
                      // The last showtip line decides, the first showcofm line.
                      SettingsCase{"ZeroThenOne", "showtip=0\nshowtip=1\n", true, false, false},
                      SettingsCase{"OneThenZero", "other\nshowtip=1\n\nshowtip=0\n", false, false, true},
                      // A long line is one line: its tail never starts a setting of its own.
                      SettingsCase{"LongLineEndingInSetting", kLong + "showtip=0\n", true, false, true},
                      SettingsCase{"LongValue", "showtip=0" + kLong + "\n", true, false, true},
                      SettingsCase{"LongLineBefore", kLong + "\nshowtip=0\n", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFiles, WritesOneLineEach) {
    test::TempFolder program;
    test::RealFiles files;
    WriteBytes(program.Join("option.ini"), "showtip=1\nshowtip=1\nother=5\n");
    EXPECT_TRUE(WriteTipSettings(files, program.path(), false));
    EXPECT_EQ(ReadBytes(program.Join("option.ini")), "showtip=0\r\n");
    EXPECT_TRUE(WriteTipSettings(files, program.path(), true));
    EXPECT_EQ(ReadBytes(program.Join("option.ini")), "showtip=1\r\n");
    EXPECT_TRUE(WriteDoNotConfirmDeletingActions(files, program.path()));
    EXPECT_EQ(ReadBytes(program.Join("dcm.ini")), "showcofm=0\r\n");
    EXPECT_FALSE(ConfirmBeforeDeletingActions(files, program.path()));
    // A folder that cannot be written loses the choice quietly.
    EXPECT_FALSE(WriteTipSettings(files, program.Join("missing"), false));
}

// --- Tips ---

TEST(TipsOfTheDay, LoadsEveryLineAndGoesRound) {
    test::TempFolder program;
    test::RealFiles files;
    CTipsOfTheDay tips;
    EXPECT_FALSE(tips.Load(files, program.path()));
    WriteBytes(program.Join("tips.txt"), "");
    EXPECT_FALSE(tips.Load(files, program.path()));

    WriteBytes(program.Join("tips.txt"), "First\r\n\r\nThird");
    ASSERT_TRUE(tips.Load(files, program.path()));
    EXPECT_EQ(tips.tips(), (std::vector<std::string>{"First", "", "Third"}));
    tips.Start(7);  // 7 mod 3
    EXPECT_EQ(tips.Text(), "Did you know...\n\n");
    std::vector<std::string> shown;
    for (int press = 0; press < 3; ++press) {
        tips.Next();
        shown.push_back(tips.Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Did you know...\n\nThird", "Did you know...\n\nFirst",
                                               "Did you know...\n\n"}));
    EXPECT_EQ(tips.index(), 1u);  // three presses come back to the first tip shown
}

struct StartCase {
    const char* name;
    std::optional<std::string> optionFile;
    std::optional<std::string> tipsFile;
    bool tick;           // the user ticks "Do not show this again"
    bool shown;          // the dialog opened
    const char* written; // "option.ini" afterwards
    bool firstStart;
};

class TipsAtStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(TipsAtStartTest, ShowsWhenWantedAndWritesTheChoice) {
    const StartCase& c = GetParam();
    test::TempFolder program;
    test::RealFiles files;
    if (c.optionFile) WriteBytes(program.Join("option.ini"), *c.optionFile);
    if (c.tipsFile) WriteBytes(program.Join("tips.txt"), *c.tipsFile);
    bool shown = false;
    const TipSettings settings = ShowTipsAtStart(files, program.path(), 5, [&](CTipsOfTheDay& tips) {
        shown = true;
        EXPECT_EQ(tips.index(), 5 % tips.tips().size());
        tips.Close(c.tick);
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(settings.firstStart, c.firstStart);
    EXPECT_EQ(ReadBytes(program.Join("option.ini")), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TipsAtStartTest,
    ::testing::Values(StartCase{"FirstStart", std::nullopt, "a\nb\n", false, true, "showtip=1\r\n", true},
                      StartCase{"FirstStartTicked", std::nullopt, "a\n", true, true, "showtip=0\r\n", true},
                      StartCase{"TipsOff", "showtip=0\n", "a\n", false, false, "showtip=0\r\n", false},
                      StartCase{"NoTipsFile", "showtip=1\n", std::nullopt, false, false, "showtip=1\r\n", false},
                      StartCase{"EmptyTipsFile", std::nullopt, "", false, false, "showtip=1\r\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Share page ---

std::string Unescaped(const std::string& html) {
    std::string out;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '&') {
            out += html[i];
            continue;
        }
        const std::size_t end = html.find(';', i);
        const std::string entity = html.substr(i, end - i + 1);
        out += entity == "&amp;" ? '&' : entity == "&lt;" ? '<' : entity == "&gt;" ? '>' : '"';
        EXPECT_TRUE(entity == "&amp;" || entity == "&lt;" || entity == "&gt;" || entity == "&quot;") << entity;
        i = end;
    }
    return out;
}

std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const std::size_t start = text.find(open);
    if (start == std::string::npos) return "(missing)";
    const std::size_t end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

TEST(SharePage, EscapesEveryValueAndKeepsTheForm) {
    test::TempFolder program;
    test::RealFiles files;
    const std::string robotFile =
        "[Robot]\r\nName=A&B <\"x\">\r\nDescription=Say \"hi\" & <b>bye</b>\r\n"
        "[Script]\r\nSEND(\"</TEXTAREA><SCRIPT>alert(1)</SCRIPT>\")\r\n$a = 1 < 2 And 3 > 2 & \"&amp;\"\r\n";
    const std::string robotPath = program.Join("Tom & Jerry.txt");
    WriteBytes(robotPath, robotFile);
    const ShareFacts facts{1920, 1080, "WIN_10"};
    const std::string page = BuildSharePage(files, robotPath, facts);

    EXPECT_EQ(page.rfind("<HTML>\n<HEAD>\n<TITLE>Share Robot</TITLE>\n", 0), 0u);
    EXPECT_NE(page.find("<FORM NAME=\"upload_robot\" ACTION=\"\" METHOD=\"POST\">\n"), std::string::npos);
    EXPECT_NE(page.find("We encourage you to share your robot so that your robot can be reused by other users"),
              std::string::npos);
    const std::string fields =
        "Robot Name:<BR>\n<INPUT TYPE=text NAME=script_name size=100 value=\"Tom &amp; Jerry.txt"
        "\"><BR><BR>\n"
        "Robot Description:<BR>\n<INPUT TYPE=text NAME=script_description value=\"Say &quot;hi&quot; &amp; "
        "&lt;b&gt;bye&lt;/b&gt;\"><BR><BR>\n"
        "Robot Script:<BR>\n<TEXTAREA NAME=script_script ROWS=7 COLS=60>";
    EXPECT_NE(page.find(fields), std::string::npos);
    const std::string tail =
        "Screen Resolution:<BR>\n<INPUT TYPE=text NAME=screen_resolution size=40 value=\"1920 x 1080\"><BR><BR>\n"
        "OS Version:<BR>\n<INPUT TYPE=text NAME=os_version size=40 value=\"WIN_10\"><BR><BR>\n"
        "Tavrix Version:<BR>\n<INPUT TYPE=text NAME=ai_version size=40 value=\"5.0\"><BR><BR>\n"
        "<INPUT TYPE=\"submit\" VALUE=\"Share Now\">\n</FORM>\n</TD></TR>\n</TABLE>\n</BODY>\n</HTML>";
    EXPECT_EQ(page.substr(page.size() - tail.size()), tail);
    // Exactly one form, one text area and one script tag pair of our own: nothing broke out.
    EXPECT_EQ(page.find("<SCRIPT>"), std::string::npos);
    EXPECT_EQ(page.find("</TEXTAREA>"), page.rfind("</TEXTAREA>"));

    // On disk the text area gives back the robot file byte for byte.
    const std::optional<std::string> written = WriteSharePage(files, program.path(), page);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, program.Join("share\\robot_share.html"));
    const std::string onDisk = ReadBytes(*written);
    EXPECT_EQ(Unescaped(Between(onDisk, "COLS=60>", "</TEXTAREA>")), robotFile);
    EXPECT_EQ(Unescaped(Between(onDisk, "NAME=script_description value=\"", "\">")),
              "Say \"hi\" & <b>bye</b>");
    EXPECT_EQ(onDisk.find("\n"), onDisk.find("\r\n") + 1);
}

TEST(SharePage, WithoutDescriptionOrFile) {
    test::TempFolder program;
    test::RealFiles files;
    WriteBytes(program.Join("Plain.txt"), "[Robot]\nName=Plain\nDescriptions=no\n");
    const ShareFacts facts{800, 600, "WinXP"};
    std::string page = BuildSharePage(files, program.Join("Plain.txt"), facts);
    EXPECT_EQ(Between(page, "NAME=script_description value=\"", "\">"), "");
    EXPECT_EQ(Between(page, "COLS=60>", "</TEXTAREA>"), "[Robot]\nName=Plain\nDescriptions=no\n");

    page = BuildSharePage(files, program.Join("Gone.txt"), facts);
    EXPECT_EQ(Between(page, "COLS=60>", "</TEXTAREA>"), "");
    EXPECT_EQ(Between(page, "script_name size=100 value=\"", "\">"), "Gone.txt");

    // A page that cannot be written is not shown: "share" is a file here, so the folder cannot be made.
    WriteBytes(program.Join("share"), "in the way");
    EXPECT_FALSE(WriteSharePage(files, program.path(), page));
    EXPECT_EQ(ReadBytes(program.Join("share")), "in the way");
}

TEST(SharePage, NamesTheRunningSystem) {
    struct Case {
        OsVersion os;
        const char* name;
    };
    auto nt = [](int major, int minor, int build = 0, bool server = false) {
        OsVersion os;
        os.major = major, os.minor = minor, os.build = build, os.server = server;
        return os;
    };
    auto nine = [](int major, int minor) {
        OsVersion os;
        os.ntPlatform = false, os.major = major, os.minor = minor;
        return os;
    };
    OsVersion posix;
    posix.posixHost = true;
    const Case cases[] = {
        {nine(4, 0), "Win95"},        {nine(4, 10), "Win98"},       {nine(4, 90), "WinME"},
        {nt(4, 0), "WinNT"},          {nt(5, 0), "Win2000"},        {nt(5, 1), "WinXP"},
        {nt(5, 2), "WIN_XP"},         {nt(6, 1), "WIN_7"},          {nt(10, 0, 19045), "WIN_10"},
        {nt(10, 0, 22631), "WIN_11"}, {nt(10, 0, 20348, true), "WIN_2022"}, {posix, "POSIX"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShareOsName(c.os), c.name) << c.name;
}

// --- Update check ---

// Counts the contacts the check makes.
class CountingNet : public Net {
  public:
    explicit CountingNet(Net& inner) : inner_(inner) {}
    DownloadStatus Download(const std::string& url, DownloadSink& sink) override {
        ++calls;
        return inner_.Download(url, sink);
    }
    int calls = 0;

  private:
    Net& inner_;
};

TEST(UpdateCheck, NoFeedMeansNoContactAndUpToDate) {
    SimNet sim;
    CountingNet net(sim);
    EXPECT_EQ(UpdateCheckMessage(net, "", "5.0"), "Tavrix is up to date!");
    EXPECT_EQ(net.calls, 0);

    struct Case {
        const char* feed;  // nullptr: not served
        std::string message;
    };
    const Case cases[] = {
        {"5.0\r\n", kUpToDate},
        {"4.9.9\n", kUpToDate},
        {" 5.0.0 ", kUpToDate},
        {"5.1\nnotes", "A newer version of Tavrix, 5.1, is available. You are running version 5.0."},
        {"5.10", "A newer version of Tavrix, 5.10, is available. You are running version 5.0."},
        {"", kUpdateCheckFailed},
        {nullptr, kUpdateCheckFailed},
    };
    for (const Case& c : cases) {
        SimNet served;
        if (c.feed) served.Serve("https://tavrix.test/version.txt", c.feed);
        EXPECT_EQ(UpdateCheckMessage(served, "https://tavrix.test/version.txt", "5.0"), c.message)
            << (c.feed ? c.feed : "(none)");
    }
}

TEST(UpdateCheck, ComparesVersionsByTheirNumbers) {
    EXPECT_EQ(CompareVersions("5.0", "5"), 0);
    EXPECT_EQ(CompareVersions("5.0", "5.0.1"), -1);
    EXPECT_EQ(CompareVersions("5.10", "5.9"), 1);
    EXPECT_EQ(CompareVersions("6", "5.99"), 1);
}

}  // namespace
}  // namespace tavrix
