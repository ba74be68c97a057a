// The decimal integer at the start of a text, as atoi reads it: optional white space (space, tab, LF, VT, FF,
// CR), an optional sign, then digits up to the first other character; no digits give 0. Numbers of robot
// files, key counts and the script's integer conversions all read this way.
#pragma once

#include <cstdint>
#include <string_view>

namespace tavrix {

// Saturates at plus or minus the largest 64-bit value instead of overflowing.
long long ReadLeadingInt64(std::string_view text);
// Saturates at the 32-bit limits.
std::int32_t ReadLeadingInt(std::string_view text);

}  // namespace tavrix
