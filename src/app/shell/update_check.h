// "Check Now" of the options: what the user is told about newer versions. Tavrix makes no network contact
// unless the maker publishes a version feed (a text file whose first line is the latest version, such as
// "5.1"); without one the program is current by definition.
#pragma once

#include <string>

#include "platform/net.h"

namespace tavrix {

inline constexpr char kUpdateCheckCaption[] = "Checking for update";
inline constexpr char kUpdateCheckText[] = "Connecting to server and checking for update...Please wait...";
inline constexpr char kUpToDate[] = "Tavrix is up to date!";
inline constexpr char kUpdateCheckFailed[] =
    "Tavrix could not reach its update server. Please check your connection and try again later.";
// Tavrix publishes no version feed yet.
inline constexpr char kTavrixVersionFeed[] = "";
inline constexpr int kTimerUpdateCheck = 1041;
inline constexpr unsigned kUpdateCheckPeriodMs = 50;

// Compares dotted version numbers ("5.0" < "5.0.1" < "5.10"); a part that is no number counts as 0.
int CompareVersions(const std::string& a, const std::string& b);

// The message of the update check against the feed at `feedAddress` (empty: none, and no contact), for the
// running version `current`.
std::string UpdateCheckMessage(Net& net, const std::string& feedAddress, const std::string& current);

}  // namespace tavrix
