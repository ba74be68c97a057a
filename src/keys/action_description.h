// The two conversions between a robot's script lines and the plain-language action descriptions the editor
// lists, recorder and insertion panels write, and the editor saves back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "robot/robot_file_text.h"

namespace tavrix {

// The description's form of the window suffix (kScriptWindowSuffix of a script line), followed by the same
// index and "]". The faster-speed mark ends both forms alike.
inline constexpr std::string_view kDescriptionWindowSuffix = " At Win [";

// The action description of a script line; for a statement outside the vocabulary only the suffixes, if
// any, so a line without them gets the empty text.
std::string DescribeScriptLine(std::string_view line);

// The script line an action description stands for; the empty text when the description matches no form.
std::string ScriptLineFromDescription(std::string_view description);

// One description per script line, in order; the empty text for lines outside the vocabulary.
std::vector<std::string> DescribeScript(const std::vector<std::string>& scriptLines);

// The script lines an editor save writes for these descriptions: descriptions that match no form are left
// out.
std::vector<std::string> ComposeScript(const std::vector<std::string>& descriptions);

}  // namespace tavrix
