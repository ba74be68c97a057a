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

namespace {

// Powers of ten up to 10^22 are exact doubles; built by multiplication so that no C library's pow can make
// them inexact (ROUND(1234.5678, -2) must be exactly 1200).
double PowerOfTen(std::int64_t n) {
    if (n > 22) return std::pow(10.0, static_cast<double>(n));
    double f = 1;
    for (std::int64_t i = 0; i < n; ++i) f *= 10;
    return f;
}

double RoundHalfAway(double scaled, bool positive) {
    return positive ? std::floor(scaled + 0.5) : std::ceil(scaled - 0.5);
}

}  // namespace

double RoundTo(double x, std::int32_t digits) {
    if (!std::isfinite(x)) return x;
    const bool positive = x >= 0;
    if (digits < 0) {
        // Far below the precision of a double everything rounds to 0.
        double factor = PowerOfTen(-static_cast<std::int64_t>(digits));
        if (!std::isfinite(factor)) return 0;
        return RoundHalfAway(x / factor, positive) * factor;
    }
    // Past the precision of a double rounding changes nothing.
    double factor = PowerOfTen(digits);
    double scaled = x * factor;
    if (!std::isfinite(scaled)) return x;
    return RoundHalfAway(scaled, positive) / factor;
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
