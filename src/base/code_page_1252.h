// Letter case and letter classes of the Windows-1252 code page, the same on every build and every machine:
// scripts, names and messages are bytes in that code page, and the language folds case the way it does.
#pragma once

#include <string>

namespace tavrix {

// The upper-case form of one byte as the code page maps it (letters with accents included).
char UpperChar1252(char c);
// The lower-case form of one byte: the inverse of the upper-case mapping.
char LowerChar1252(char c);
// The whole text cased byte by byte.
std::string UpperCase1252(std::string text);
std::string LowerCase1252(std::string text);

bool IsAlpha1252(char c);
bool IsAlphaNumeric1252(char c);
bool IsLower1252(char c);
bool IsUpper1252(char c);

}  // namespace tavrix
