// Letter case and letter classes of the Windows-1252 code page, the same on every build, so that a script
// converts and tests accented text the same way wherever it runs.
#pragma once

#include <string>

namespace tavrix {

// The lower-case form of one byte: the inverse of the code page's upper-case mapping.
char LowerChar1252(char c);
std::string LowerCase1252(std::string text);

bool IsAlpha1252(char c);
bool IsAlphaNumeric1252(char c);
bool IsLower1252(char c);
bool IsUpper1252(char c);

}  // namespace tavrix
