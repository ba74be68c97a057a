// The string algorithms of the script language over plain bytes: slicing, searching, replacing, splitting,
// white-space stripping, line ends and the character tests. Positions and counts are the script's (1-based,
// and any value at all, however large or negative).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix {

// The longest text a single call may build; a larger result is refused rather than exhausting memory.
inline constexpr std::size_t kMaxBuiltText = std::size_t{1} << 28;

std::string TextLeft(const std::string& s, std::int64_t n);
std::string TextRight(const std::string& s, std::int64_t n);
std::string TextMid(const std::string& s, std::int64_t start, std::int64_t count);
std::string TextTrimLeft(const std::string& s, std::int64_t n);
std::string TextTrimRight(const std::string& s, std::int64_t n);

// The 1-based position of the occurrence-th match of `sub`, counting overlapping matches, from the left for a
// positive occurrence and from the right for a negative one; 0 when there are not enough matches, when `sub`
// is empty or longer than `s`, and for occurrence 0.
std::size_t FindOccurrence(const std::string& s, const std::string& sub, bool caseSensitive,
                           std::int64_t occurrence);

// `s` with the first `count` matches of `find` replaced (all when count <= 0), matches never rescanned;
// nullopt when the result would exceed `maxLength`.
std::optional<std::string> ReplaceText(const std::string& s, const std::string& find,
                                       const std::string& replacement, std::int64_t count, bool caseSensitive,
                                       std::size_t maxLength = kMaxBuiltText);

// The pieces between the characters of `s` that occur in `delimiters` (empty pieces included), or every
// character alone when `delimiters` is empty; nullopt when `s` is empty or has no split point.
std::optional<std::vector<std::string>> SplitText(const std::string& s, const std::string& delimiters);

// Flags: 8 removes all white space; otherwise 1 leading, 2 trailing, 4 reduces each run to its first byte.
std::string StripWhiteSpace(const std::string& s, std::int32_t flags);
std::string StripCarriageReturns(const std::string& s);
std::string AddCarriageReturns(const std::string& s);

// The POSIX locale's character classes.
bool IsDigitChar(char c);
bool IsHexDigitChar(char c);
bool IsSpaceChar(char c);
bool IsAsciiChar(char c);
// True when every byte passes (so for the empty text).
bool AllChars(const std::string& s, bool (*test)(char));

// Optional sign, digits, one point, digits; at least one digit.
bool IsFloatText(const std::string& s);
// Optional sign and one or more digits.
bool IsIntText(const std::string& s);

}  // namespace tavrix
