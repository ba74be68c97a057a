// The share page: one robot file turned into an HTML form the user can post to the maker's sharing address,
// written to "share\robot_share.html" beside the program. Every value put into the page is escaped, so a
// description with a quote or a script holding "</TEXTAREA>" stays inside its field.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace tavrix {

inline constexpr char kShareFolder[] = "share";
inline constexpr char kSharePageName[] = "robot_share.html";
inline constexpr char kTavrixVersion[] = "5.0";
// The form posts here; empty until the project has a sharing address.
inline constexpr char kShareUploadAddress[] = "";

// What the page tells of the user's system besides the robot.
struct ShareFacts {
    int screenWidth = 0;
    int screenHeight = 0;
    std::string osName;
};

// &, <, > and " as HTML character references; every other byte as it is.
std::string HtmlEscape(const std::string& text);
// The name of the operating system: the old names for the versions up to XP, and for every later version
// the name scripts get from OSVERSION.
std::string ShareOsName(const OsVersion& os);
ShareFacts ShareFactsOf(Platform& platform);

// The page for the robot file at `robotPath`; a file that cannot be read gives empty description and script.
std::string BuildSharePage(Files& files, const std::string& robotPath, const ShareFacts& facts);
// Writes the page as a text-mode write leaves it (CRLF line ends), creating the folder "share" when needed.
// The page's path, or nullopt when it could not be written.
std::optional<std::string> WriteSharePage(Files& files, const std::string& programFolder,
                                          const std::string& page);

}  // namespace tavrix
