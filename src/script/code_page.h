// Character rules of the Windows-1252 code page, the same on every build: scripts, names and messages are
// bytes in that code page, and the language folds case the way the code page does.
#pragma once

#include <string>

namespace tavrix {

// The upper-case form of one byte as the code page maps it (letters with accents included).
char UpperChar1252(char c);
// The whole text upper-cased byte by byte.
std::string UpperCase1252(std::string text);
// Three-way comparison that folds ASCII letters only (to lower case), byte order otherwise: the ordering of
// the language's = and < on two strings.
int CompareNoCaseAscii(const std::string& a, const std::string& b);
inline bool EqualNoCaseAscii(const std::string& a, const std::string& b) {
    return CompareNoCaseAscii(a, b) == 0;
}

}  // namespace tavrix
