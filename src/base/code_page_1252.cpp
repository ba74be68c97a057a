#include "base/code_page_1252.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrix {

namespace {

constexpr unsigned char UpperByte(unsigned char u) {
    if (u >= 'a' && u <= 'z') return static_cast<unsigned char>(u - 0x20);
    // Latin-1 lower-case letters, except the division sign; sharp s and the micro sign have no capital here.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<unsigned char>(u - 0x20);
    switch (u) {
        case 0x9A:
            return 0x8A;  // s caron
        case 0x9C:
            return 0x8C;  // oe ligature
        case 0x9E:
            return 0x8E;  // z caron
        case 0xFF:
            return 0x9F;  // y diaeresis
        default:
            return u;
    }
}

// Case-insensitive searches upper-case whole texts of megabytes: a table lookup a byte. Every capital has
// exactly one small letter, so lower-casing is the upper-case mapping read backwards.
struct CaseTables {
    unsigned char upper[256];
    unsigned char lower[256];
    constexpr CaseTables() : upper(), lower() {
        for (int i = 0; i < 256; ++i) lower[i] = static_cast<unsigned char>(i);
        for (int i = 0; i < 256; ++i) {
            upper[i] = UpperByte(static_cast<unsigned char>(i));
            if (upper[i] != i) lower[upper[i]] = static_cast<unsigned char>(i);
        }
    }
};
constexpr CaseTables kCase;

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// Letters that have no other case in the code page: f hook, feminine and masculine ordinals, micro sign,
// sharp s.
bool IsCaselessLetter(unsigned char u) {
    return u == 0x83 || u == 0xAA || u == 0xB5 || u == 0xBA || u == 0xDF;
}

}  // namespace

char UpperChar1252(char c) {
    return static_cast<char>(kCase.upper[Byte(c)]);
}

char LowerChar1252(char c) {
    return static_cast<char>(kCase.lower[Byte(c)]);
}

std::string UpperCase1252(std::string text) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time while they are ASCII, where only a to z change; a block with any other byte
    // goes through the table.
    const __m128i beforeA = _mm_set1_epi8('a' - 1);
    const __m128i afterZ = _mm_set1_epi8('z' + 1);
    const __m128i caseBit = _mm_set1_epi8(0x20);
    char* bytes = text.data();
    for (; i + 16 <= text.size(); i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        if (_mm_movemask_epi8(block) != 0) {
            for (std::size_t k = i; k < i + 16; ++k) bytes[k] = UpperChar1252(bytes[k]);
            continue;
        }
        const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(block, beforeA), _mm_cmplt_epi8(block, afterZ));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + i),
                         _mm_sub_epi8(block, _mm_and_si128(lower, caseBit)));
    }
#endif
    for (; i < text.size(); ++i) text[i] = UpperChar1252(text[i]);
    return text;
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
