#include "script/builtins/number_functions.h"

#include <cmath>
#include <limits>

namespace tavrix {

std::optional<HexDigits> HexText(std::uint32_t value, std::int32_t length) {
    if (length < 0 || length > 8) return std::nullopt;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    HexDigits hex;
    hex.text.assign(static_cast<std::size_t>(length), '0');
    std::uint32_t rest = value;
    for (std::int32_t i = length - 1; i >= 0; --i) {
        hex.text[static_cast<std::size_t>(i)] = kDigits[rest & 0xF];
        rest >>= 4;
    }
    hex.fits = rest == 0;
    return hex;
}

double RoundTo(double x, std::int32_t digits) {
    if (!std::isfinite(x)) return x;
    double factor = std::pow(10.0, digits);
    // Past the precision of a double rounding changes nothing; far below it everything rounds to 0.
    if (factor == 0) return 0;
    double scaled = x * factor;
    if (!std::isfinite(scaled)) return x;
    return (x >= 0 ? std::floor(scaled + 0.5) : std::ceil(scaled - 0.5)) / factor;
}

std::int32_t BitShift(std::int32_t value, std::int32_t shift) {
    if (shift >= 0) return value >> (shift % 32);
    std::int64_t left = -static_cast<std::int64_t>(shift) % 32;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << left);
}

std::int64_t TruncateToInt64(double value) {
    // Both limits are exact doubles, and no double lies strictly between -2^63 - 1 and -2^63.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace tavrix
