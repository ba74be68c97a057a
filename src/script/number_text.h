// Number readings and the text form of numbers as the script language defines them, independent of the C
// library and the locale: "%.15g" with at least three exponent digits, "1.#INF" for infinities, and the plain
// atof/atoi readings (no "inf", "nan" or hexadecimal floats).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/leading_integer.h"  // the atoi reading, ReadLeadingInt

namespace tavrix {

// Every NaN, whatever its sign bit, is written as this text.
inline constexpr const char* kNanText = "1.#QNAN";

std::string FormatNumber(double value);

// atof reading: optional white space, sign, digits with an optional fraction, an optional exponent; stops at
// the first other character; nothing readable gives 0. `consumed`, when given, receives the length read.
double ReadLeadingDouble(std::string_view text, std::size_t* consumed = nullptr);
// A 32-bit value from up to eight hexadecimal digits (none give 0); false for nine or more, or a non-digit.
bool ReadHex32(std::string_view digits, std::int32_t& value);
// A double truncated toward zero into 32 bits; NaN and values outside the range give -2147483648.
std::int32_t TruncateToInt32(double value);

}  // namespace tavrix
