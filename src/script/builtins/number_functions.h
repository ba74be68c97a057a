// The numeric algorithms of the script language: hexadecimal text, rounding, bit shifts, truncation and the
// scaling of random draws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix {

struct HexDigits {
    std::string text;
    bool fits = true;  // false when the value has more digits than were asked for
};

// The lowest `length` upper-case hexadecimal digits of the 32-bit value, highest first; nullopt when length
// is negative or above 8.
std::optional<HexDigits> HexText(std::uint32_t value, std::int32_t length);

// Rounded to `digits` decimals (negative: to tens, hundreds...), halves away from zero.
double RoundTo(double x, std::int32_t digits);

// Shift >= 0: arithmetic right by shift mod 32; shift < 0: left by (-shift) mod 32.
std::int32_t BitShift(std::int32_t value, std::int32_t shift);

// Truncated toward zero into 64 bits; NaN and values outside the range give the lowest 64-bit value.
std::int64_t TruncateToInt64(double value);

// A 32-bit draw of the generator as a fraction in [0, 1).
inline double DrawFraction(std::uint32_t draw) {
    return draw / 4294967296.0;
}

}  // namespace tavrix
