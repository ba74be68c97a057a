// STRINGFORMAT's formatter: printf-style conversions over script values, with the language's escapes. Every
// conversion is checked and rebuilt before the C library sees it, so no format text can make it read a
// missing argument or write past a buffer, and each converted piece is bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tavrix {

inline constexpr std::size_t kMaxFormatPiece = 65535;

// One value as the conversions read it: d, i, o, u, x, X its integer; e, E, f, g, G its number; s its text.
struct FormatValue {
    std::int32_t integer = 0;
    double number = 0;
    std::string text;
};

std::string FormatText(const std::string& format, std::span<const FormatValue> values);

}  // namespace tavrix
