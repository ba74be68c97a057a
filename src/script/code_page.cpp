#include "script/code_page.h"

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

// Case-insensitive searches upper-case whole texts of megabytes: a table lookup a byte.
struct UpperTable {
    unsigned char bytes[256];
    constexpr UpperTable() : bytes() {
        for (int i = 0; i < 256; ++i) bytes[i] = UpperByte(static_cast<unsigned char>(i));
    }
};
constexpr UpperTable kUpper;

}  // namespace

char UpperChar1252(char c) {
    return static_cast<char>(kUpper.bytes[static_cast<unsigned char>(c)]);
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

int CompareNoCaseAscii(const std::string& a, const std::string& b) {
    auto fold = [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') ? u + 0x20 : u;
    };
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        int d = fold(a[i]) - fold(b[i]);
        if (d != 0) return d < 0 ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace tavrix
