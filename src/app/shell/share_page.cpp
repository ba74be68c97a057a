#include "app/shell/share_page.h"

#include "app/shell/settings_files.h"
#include "platform/path.h"
#include "script/macros.h"

namespace tavrix {

namespace {

constexpr char kDescriptionKey[] = "Description=";

constexpr char kPageHead[] =
    "<HTML>\n<HEAD>\n<TITLE>Share Robot</TITLE>\n"
    "<STYLE TYPE=\"text/css\">\n"
    "BODY { font-family: Tahoma, Verdana, Arial, sans-serif; font-size: 10pt; margin: 16px; }\n"
    "TD { font-family: Tahoma, Verdana, Arial, sans-serif; font-size: 10pt; }\n"
    "H1 { font-size: 14pt; color: #1F4E79; }\n"
    "TEXTAREA { font-family: 'Courier New', monospace; font-size: 9pt; }\n"
    "</STYLE>\n"
    "</HEAD>\n<BODY>\n"
    "<H1>Share Robot</H1>\n"
    "<P>We encourage you to share your robot so that your robot can be reused by other users "
    "who want to automate the same work. The form below holds your robot file and a few facts about your "
    "system that help others run it. Check that the robot holds nothing private (passwords, names, "
    "addresses) before you send it. "
    "To start sharing your robot, verify the form below and click on 'Share Now' button.</P>\n"
    "<TABLE BORDER=0 CELLPADDING=4 CELLSPACING=0>\n<TR><TD>\n";

constexpr char kPageTail[] =
    "<INPUT TYPE=\"submit\" VALUE=\"Share Now\">\n</FORM>\n</TD></TR>\n</TABLE>\n</BODY>\n</HTML>";

constexpr char kInputEnd[] = "\"><BR><BR>\n";
constexpr char kTextAreaEnd[] = "</TEXTAREA><BR><BR>\n";

std::string FormOpening() {
    return std::string("<FORM NAME=\"upload_robot\" ACTION=\"") + HtmlEscape(kShareUploadAddress) +
           "\" METHOD=\"POST\">\n";
}

std::string Field(const char* label, const char* opening, const std::string& value, const char* end) {
    return std::string(label) + "\n" + opening + HtmlEscape(value) + end;
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

std::string HtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string ShareOsName(const OsVersion& os) {
    if (!os.ntPlatform && !os.posixHost) {
        if (os.major > 4 || (os.major == 4 && os.minor > 89)) return "WinME";
        if (os.major == 4 && os.minor >= 1) return "Win98";
        return "Win95";
    }
    if (!os.posixHost) {
        if (os.major <= 4) return "WinNT";
        if (os.major == 5 && os.minor == 0) return "Win2000";
        if (os.major == 5 && os.minor == 1) return "WinXP";
    }
    return OsVersionName(os);
}

ShareFacts ShareFactsOf(Platform& platform) {
    const Rect screen = platform.screen.ScreenRect();
    return {screen.right - screen.left, screen.bottom - screen.top, ShareOsName(platform.system.OperatingSystem())};
}

std::string BuildSharePage(Files& files, const std::string& robotPath, const ShareFacts& facts) {
    std::string description;
    std::string script;
    if (std::optional<std::string> bytes = files.ReadAll(robotPath)) {
        for (const std::string& line : TextLines(*bytes)) {
            if (line.compare(0, sizeof kDescriptionKey - 1, kDescriptionKey) == 0)
                description = line.substr(sizeof kDescriptionKey - 1);
            script += line + "\n";
        }
    }
    const std::string resolution = std::to_string(facts.screenWidth) + " x " + std::to_string(facts.screenHeight);
    std::string page = kPageHead + FormOpening();
    page += Field("Robot Name:<BR>", "<INPUT TYPE=text NAME=script_name size=100 value=\"", FileNameOf(robotPath),
                  kInputEnd);
    page += Field("Robot Description:<BR>", "<INPUT TYPE=text NAME=script_description value=\"", description,
                  kInputEnd);
    page += Field("Robot Script:<BR>", "<TEXTAREA NAME=script_script ROWS=7 COLS=60>", script, kTextAreaEnd);
    page += Field("Screen Resolution:<BR>", "<INPUT TYPE=text NAME=screen_resolution size=40 value=\"", resolution,
                  kInputEnd);
    page += Field("OS Version:<BR>", "<INPUT TYPE=text NAME=os_version size=40 value=\"", facts.osName, kInputEnd);
    page += Field("Tavrix Version:<BR>", "<INPUT TYPE=text NAME=ai_version size=40 value=\"", kTavrixVersion,
                  kInputEnd);
    return page + kPageTail;
}

std::optional<std::string> WriteSharePage(Files& files, const std::string& programFolder,
                                          const std::string& page) {
    const std::string folder = JoinPath(programFolder, kShareFolder);
    if (!files.IsDirectory(folder)) files.CreateFolder(folder);
    const std::string path = JoinPath(folder, kSharePageName);
    if (!files.WriteAllAtomic(path, WithCrLf(page))) return std::nullopt;
    return path;
}

}  // namespace tavrix
