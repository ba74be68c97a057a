// The two one-line settings files beside the program that remember a user's "do not show this again":
// "option.ini" for the tips at start and "dcm.ini" for the question before robot actions are deleted.
// A missing or unreadable file means the defaults; a write that fails is silently lost.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

namespace tavrix {

inline constexpr char kOptionFileName[] = "option.ini";
inline constexpr char kConfirmFileName[] = "dcm.ini";

struct TipSettings {
    bool showTip = true;
    bool firstStart = false;  // the file did not exist: the program has never started here
};

// The lines of a text file without their line ends ("\n" or "\r\n"); a last line without an end counts, an
// end at the very end makes no extra empty line.
std::vector<std::string> TextLines(const std::string& bytes);

// The last "showtip=" line decides; only a value of exactly "0" turns the tips off.
TipSettings ReadTipSettings(Files& files, const std::string& programFolder);
bool WriteTipSettings(Files& files, const std::string& programFolder, bool showTip);

// Whether to ask before deleting robot actions: the first "showcofm=" line decides, exactly "0" means do not.
bool ConfirmBeforeDeletingActions(Files& files, const std::string& programFolder);
// Remembers the choice not to be asked again (there is no way back in the program).
bool WriteDoNotConfirmDeletingActions(Files& files, const std::string& programFolder);

}  // namespace tavrix
