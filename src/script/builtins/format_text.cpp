#include "script/builtins/format_text.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "script/number_text.h"

namespace tavrix {

namespace {

constexpr std::string_view kConversionLetters = "diouxXeEfgGs";
// Room for the widest conversion the caps allow: 65535 decimals of the largest double and its integer part.
constexpr std::size_t kConversionBuffer = kMaxFormatPiece + 512;

// One checked conversion: flags, an optional width and precision (capped), one letter.
struct Conversion {
    bool leftAlign = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool alternate = false;
    bool zeroPad = false;
    std::size_t width = 0;
    int precision = -1;  // none
    char letter = 0;
    std::size_t end = 0;  // index of the letter in the format
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads decimal digits at `i`, the value capped so that the piece stays bounded.
std::size_t ReadCappedNumber(const std::string& format, std::size_t& i) {
    std::size_t value = 0;
    for (; i < format.size() && IsDigit(format[i]); ++i) {
        value = value * 10 + static_cast<std::size_t>(format[i] - '0');
        if (value > kMaxFormatPiece) value = kMaxFormatPiece;
    }
    return value;
}

// The conversion that starts at the percent sign at `percent` and runs to `letter`, the first conversion
// letter after it: between them only flags, a width, a precision and length letters (ignored) may stand.
std::optional<Conversion> ParseConversion(const std::string& format, std::size_t percent,
                                          std::size_t letter) {
    if (letter == std::string::npos) return std::nullopt;
    Conversion c;
    std::size_t i = percent + 1;
    for (; i < letter; ++i) {
        char f = format[i];
        if (f == '-') {
            c.leftAlign = true;
        } else if (f == '+') {
            c.plusSign = true;
        } else if (f == ' ') {
            c.spaceSign = true;
        } else if (f == '#') {
            c.alternate = true;
        } else if (f == '0') {
            c.zeroPad = true;
        } else {
            break;
        }
    }
    c.width = ReadCappedNumber(format, i);
    if (i < letter && format[i] == '.') {
        ++i;
        c.precision = static_cast<int>(ReadCappedNumber(format, i));
    }
    for (int lengths = 0;
         lengths < 2 && i < letter && (format[i] == 'h' || format[i] == 'l' || format[i] == 'L'); ++lengths) {
        ++i;
    }
    if (i != letter) return std::nullopt;
    c.letter = format[letter];
    c.end = letter;
    return c;
}

bool IsIntegerLetter(char letter) {
    return std::string_view("diouxX").find(letter) != std::string_view::npos;
}
bool IsExponentLetter(char letter) {
    return std::string_view("eEgG").find(letter) != std::string_view::npos;
}

// The directive handed to the C library: the one conversion, with the flags that apply to it and no width
// (padding is ours, after the exponent has been widened).
std::string Directive(const Conversion& c) {
    std::string d = "%";
    bool isSigned = c.letter == 'd' || c.letter == 'i' || !IsIntegerLetter(c.letter);
    if (isSigned && c.plusSign) d += '+';
    if (isSigned && c.spaceSign) d += ' ';
    if (c.alternate && c.letter != 'd' && c.letter != 'i' && c.letter != 'u') d += '#';
    if (c.precision >= 0) d += "." + std::to_string(c.precision);
    d += c.letter;
    return d;
}

template <typename T>
std::string CFormat(const std::string& directive, T value) {
    std::vector<char> buffer(kConversionBuffer);
    int n = std::snprintf(buffer.data(), buffer.size(), directive.c_str(), value);
    if (n < 0) return std::string();
    std::size_t length =
        static_cast<std::size_t>(n) < buffer.size() ? static_cast<std::size_t>(n) : buffer.size() - 1;
    return std::string(buffer.data(), length);
}

// The language writes exponents with at least three digits, whatever the C library does.
std::string WidenExponent(std::string body) {
    std::size_t e = body.find_first_of("eE");
    if (e == std::string::npos || e + 1 >= body.size()) return body;
    std::size_t digits = e + 1;
    if (body[digits] == '+' || body[digits] == '-') ++digits;
    std::size_t count = body.size() - digits;
    if (count < 3) body.insert(digits, 3 - count, '0');
    return body;
}

// Where zeros go when a number is padded with them: after its sign and its 0x prefix.
std::size_t ZeroInsertPoint(const std::string& body) {
    std::size_t at = 0;
    if (!body.empty() && (body[0] == '+' || body[0] == '-' || body[0] == ' ')) at = 1;
    if (body.size() >= at + 2 && body[at] == '0' && (body[at + 1] == 'x' || body[at + 1] == 'X')) at += 2;
    return at;
}

std::string Pad(std::string body, const Conversion& c, bool zerosAllowed) {
    if (body.size() < c.width) {
        std::size_t fill = c.width - body.size();
        if (c.leftAlign) {
            body.append(fill, ' ');
        } else if (zerosAllowed && c.zeroPad) {
            body.insert(ZeroInsertPoint(body), fill, '0');
        } else {
            body.insert(0, fill, ' ');
        }
    }
    if (body.size() > kMaxFormatPiece) body.resize(kMaxFormatPiece);
    return body;
}

std::string FormatOne(const Conversion& c, const FormatValue& value) {
    if (c.letter == 's') {
        std::string text = value.text.substr(0, kMaxFormatPiece);
        if (c.precision >= 0 && text.size() > static_cast<std::size_t>(c.precision)) text.resize(c.precision);
        return Pad(std::move(text), c, false);
    }
    if (c.letter == 'd' || c.letter == 'i') {
        return Pad(CFormat(Directive(c), static_cast<int>(value.integer)), c, c.precision < 0);
    }
    if (IsIntegerLetter(c.letter)) {
        return Pad(CFormat(Directive(c), static_cast<unsigned>(value.integer)), c, c.precision < 0);
    }
    // Infinities and NaN read as the language writes them, in every build.
    if (!std::isfinite(value.number)) return Pad(FormatNumber(value.number), c, false);
    std::string body = CFormat(Directive(c), value.number);
    if (IsExponentLetter(c.letter)) body = WidenExponent(std::move(body));
    return Pad(std::move(body), c, true);
}

// A backslash escape: the character it gives, or nothing for an unknown one (both bytes are then kept).
std::optional<char> Escape(char c) {
    switch (c) {
        case '%':
            return '%';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string FormatText(const std::string& format, std::span<const FormatValue> values) {
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    // The first conversion letter after the latest percent sign; looked up again only once passed, so a
    // format full of stray percent signs is still read in one pass.
    std::size_t letter = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
        } else if (c == '%') {
            if (next == values.size()) break;
            if (letter != std::string::npos && letter <= i) {
                letter = format.find_first_of(kConversionLetters.data(), i + 1, kConversionLetters.size());
            }
            std::optional<Conversion> conversion = ParseConversion(format, i, letter);
            if (!conversion) {
                // Not a conversion after all: the percent sign stands for itself.
                out += '%';
                ++i;
                continue;
            }
            out += FormatOne(*conversion, values[next++]);
            i = conversion->end + 1;
        } else if (c == '\\' && i + 1 < format.size()) {
            if (std::optional<char> escaped = Escape(format[i + 1])) {
                out += *escaped;
            } else {
                out.append(format, i, 2);
            }
            i += 2;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace tavrix
