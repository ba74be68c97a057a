// The two conversions between a robot's script lines and the plain-language action descriptions the editor
// lists, recorder and insertion panels write, and the editor saves back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrix {

// Marks a line the run drops at faster speed; the same text ends both forms.
inline constexpr std::string_view kFasterSpeedMark = "=> [remove on faster speed]";
// Opens the window suffix, followed by the 0-based window record index and "]".
inline constexpr std::string_view kScriptWindowSuffix = "-> At Win [";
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
