#include "script/builtins/char_class_1252.h"

#include "script/code_page.h"

namespace tavrix {

namespace {

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// Letters that have no other case in the code page: f hook, feminine and masculine ordinals, micro sign,
// sharp s.
bool IsCaselessLetter(unsigned char u) {
    return u == 0x83 || u == 0xAA || u == 0xB5 || u == 0xBA || u == 0xDF;
}

}  // namespace

char LowerChar1252(char c) {
    unsigned char u = Byte(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 0x20);
    // Latin-1 capitals, except the multiplication sign.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 0x20);
    switch (u) {
        case 0x8A:
            return static_cast<char>(0x9A);  // S caron
        case 0x8C:
            return static_cast<char>(0x9C);  // OE ligature
        case 0x8E:
            return static_cast<char>(0x9E);  // Z caron
        case 0x9F:
            return static_cast<char>(0xFF);  // Y diaeresis
        default:
            return c;
    }
}

std::string LowerCase1252(std::string text) {
    for (char& c : text) c = LowerChar1252(c);
    return text;
}

bool IsUpper1252(char c) {
    return LowerChar1252(c) != c;
}

bool IsLower1252(char c) {
    unsigned char u = Byte(c);
    return UpperChar1252(c) != c || u == 0x83 || u == 0xB5 || u == 0xDF;
}

bool IsAlpha1252(char c) {
    return IsUpper1252(c) || UpperChar1252(c) != c || IsCaselessLetter(Byte(c));
}

bool IsAlphaNumeric1252(char c) {
    return IsAlpha1252(c) || (c >= '0' && c <= '9');
}

}  // namespace tavrix
