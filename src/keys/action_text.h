// Text pieces shared by the two action-description conversions. Every piece is taken with clamped bounds, so
// a line or description missing the quotes, commas or brackets its form expects still converts, mechanically,
// without reading outside the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrix::action_text {

inline constexpr std::size_t npos = std::string_view::npos;

// The text from `begin` up to but not including `end`, both clamped to the text; npos means "the end" for
// `end` and gives the empty text for `begin`.
std::string_view Slice(std::string_view text, std::size_t begin, std::size_t end = npos);

// `pos` moved `count` characters on, or npos when `pos` is npos (a search that found nothing).
std::size_t After(std::size_t pos, std::size_t count);

// The position of the text's last character (npos for the empty text), the end bound of "up to the last
// character".
std::size_t LastCharacter(std::string_view text);

std::string_view TrimLeadingSpaces(std::string_view text);
std::string_view TrimTrailingSpaces(std::string_view text);
std::string_view WithoutSuffix(std::string_view text, std::string_view suffix);

// A line or description cut into its statement and its two optional suffixes.
struct SplitText {
    std::string_view statement;
    std::string_view windowSuffix;  // from the suffix marker to the end, empty when there is none
    bool fasterSpeed = false;
};

// Cuts off the faster-speed mark, then the window suffix that starts at the last `windowMarker` with a "]"
// somewhere after it.
SplitText SplitSuffixes(std::string_view text, std::string_view windowMarker);

// What a conversion does with a statement that starts with `prefix`.
struct StatementForm {
    std::string_view prefix;
    std::string (*convert)(std::string_view statement, std::size_t prefixLength);
};

}  // namespace tavrix::action_text
