// Comparisons that ignore the case of the ASCII letters A to Z only, the same on every machine whatever its
// locale: key words, option names, class names, window titles and paths of scripts compare this way. Other
// bytes, accented letters included, compare as they are (for code-page casing see code_page_1252.h).
#pragma once

#include <string>
#include <string_view>

namespace tavrix {

inline char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);

// Three-way comparison with the letters folded to lower case and byte order otherwise (so "_" sorts after
// the letters): the ordering of the language's = and < on two strings. Negative, 0 or positive.
int CompareIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace tavrix
