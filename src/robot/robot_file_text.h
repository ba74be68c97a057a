// The text of a robot file as both of its readers see it: the robot record (settings, script lines, windows)
// and the script holder (the lines a run executes). The two find their sections by different rules, on
// purpose: the record ignores case, the holder needs the section lines exactly as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace tavrix {

inline constexpr std::string_view kScriptSection = "[Script]";
inline constexpr std::string_view kRecWinInfoSection = "[RecWinInfo]";

// Marks a script line the run drops at faster speed; it ends the line and its action description alike.
inline constexpr std::string_view kFasterSpeedMark = "=> [remove on faster speed]";
// Opens the window suffix of a script line, followed by the 0-based window record index and "]".
inline constexpr std::string_view kScriptWindowSuffix = "-> At Win [";
// Starts a comment line (compared ignoring ASCII case), which a run drops.
inline constexpr std::string_view kCommentMark = "Comment:";

// The file's lines. A line ends at LF; a CR that ends a line belongs to its line break.
std::vector<std::string> SplitRobotFileLines(const std::string& bytes);

// The line without as many leading characters as its key has; the key itself is never compared, and a line
// no longer than its key gives the empty text.
std::string ValueAfterKey(const std::string& line, std::size_t keyLength);

// "left,top,right,bottom", each the leading integer of its field; false when one of the three commas is
// missing (what was read before then is kept).
bool ReadRectFields(std::string_view fields, Rect& rect);

}  // namespace tavrix
