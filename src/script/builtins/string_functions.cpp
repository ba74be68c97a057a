#include "script/builtins/string_functions.h"

#include "base/code_page_1252.h"

namespace tavrix {

namespace {

// A count clamped into [0, size]; negative counts are 0.
std::size_t Clamp(std::int64_t n, std::size_t size) {
    if (n <= 0) return 0;
    return static_cast<std::uint64_t>(n) >= size ? size : static_cast<std::size_t>(n);
}

// Both sides of a case-insensitive search are folded once, so the search itself compares bytes; a
// case-sensitive search reads the text itself rather than a copy of it.
const std::string& Folded(const std::string& s, bool caseSensitive, std::string& folded) {
    if (caseSensitive) return s;
    folded = UpperCase1252(s);
    return folded;
}

std::size_t SkipDigits(const std::string& s, std::size_t i) {
    while (i < s.size() && IsDigitChar(s[i])) ++i;
    return i;
}

std::size_t SkipSign(const std::string& s) {
    return !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
}

}  // namespace

std::string TextLeft(const std::string& s, std::int64_t n) {
    return s.substr(0, Clamp(n, s.size()));
}

std::string TextRight(const std::string& s, std::int64_t n) {
    std::size_t keep = Clamp(n, s.size());
    return s.substr(s.size() - keep);
}

std::string TextMid(const std::string& s, std::int64_t start, std::int64_t count) {
    if (start < 1 || static_cast<std::uint64_t>(start) > s.size() || count <= 0) return std::string();
    return s.substr(static_cast<std::size_t>(start - 1), Clamp(count, s.size()));
}

std::string TextTrimLeft(const std::string& s, std::int64_t n) {
    if (n < 0 || static_cast<std::uint64_t>(n) >= s.size()) return std::string();
    return s.substr(static_cast<std::size_t>(n));
}

std::string TextTrimRight(const std::string& s, std::int64_t n) {
    if (n < 0 || static_cast<std::uint64_t>(n) >= s.size()) return std::string();
    return s.substr(0, s.size() - static_cast<std::size_t>(n));
}

std::size_t FindOccurrence(const std::string& s, const std::string& sub, bool caseSensitive,
                           std::int64_t occurrence) {
    if (occurrence == 0 || sub.empty() || sub.size() > s.size()) return 0;
    std::string foldedText, foldedWanted;
    const std::string& text = Folded(s, caseSensitive, foldedText);
    const std::string& wanted = Folded(sub, caseSensitive, foldedWanted);
    if (occurrence > 0) {
        std::size_t at = text.find(wanted);
        for (std::int64_t seen = 1; at != std::string::npos; ++seen) {
            if (seen == occurrence) return at + 1;
            at = text.find(wanted, at + 1);
        }
        return 0;
    }
    std::size_t at = text.rfind(wanted);
    for (std::int64_t seen = -1; at != std::string::npos; --seen) {
        if (seen == occurrence) return at + 1;
        if (at == 0) break;
        at = text.rfind(wanted, at - 1);
    }
    return 0;
}

std::optional<std::string> ReplaceText(const std::string& s, const std::string& find,
                                       const std::string& replacement, std::int64_t count, bool caseSensitive,
                                       std::size_t maxLength) {
    if (find.empty()) return s;
    std::string foldedText, foldedWanted;
    const std::string& text = Folded(s, caseSensitive, foldedText);
    const std::string& wanted = Folded(find, caseSensitive, foldedWanted);
    // Found first, so that the length is known before anything is built and a refused result costs nothing.
    // The first places found are kept for the building pass (a bounded number: a one-byte search of a huge
    // text must not need eight bytes a match); any further ones are found again.
    constexpr std::size_t kKeptPlaces = std::size_t{1} << 16;
    auto wantMore = [&](std::size_t done) { return count <= 0 || static_cast<std::int64_t>(done) < count; };
    std::vector<std::size_t> places;
    std::size_t matches = 0;
    for (std::size_t at = text.find(wanted); at != std::string::npos && wantMore(matches);
         at = text.find(wanted, at + find.size())) {
        if (places.size() < kKeptPlaces) places.push_back(at);
        ++matches;
    }
    const double length = static_cast<double>(s.size()) +
                          static_cast<double>(matches) *
                              (static_cast<double>(replacement.size()) - static_cast<double>(find.size()));
    if (length > static_cast<double>(maxLength)) return std::nullopt;
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    std::size_t from = 0;
    for (std::size_t done = 0; done < matches; ++done) {
        const std::size_t at = done < places.size() ? places[done] : text.find(wanted, from);
        out.append(s, from, at - from);
        out += replacement;
        from = at + find.size();
    }
    out.append(s, from, std::string::npos);
    return out;
}

std::optional<std::vector<std::string>> SplitText(const std::string& s, const std::string& delimiters) {
    if (s.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    if (delimiters.empty()) {
        for (char c : s) pieces.emplace_back(1, c);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at = s.find_first_of(delimiters); at != std::string::npos;
         at = s.find_first_of(delimiters, start)) {
        pieces.push_back(s.substr(start, at - start));
        start = at + 1;
    }
    if (pieces.empty()) return std::nullopt;
    pieces.push_back(s.substr(start));
    return pieces;
}

std::string StripWhiteSpace(const std::string& s, std::int32_t flags) {
    std::string out;
    if (flags & 8) {
        for (char c : s) {
            if (!IsSpaceChar(c)) out += c;
        }
        return out;
    }
    std::size_t begin = 0;
    std::size_t end = s.size();
    if (flags & 1) {
        while (begin < end && IsSpaceChar(s[begin])) ++begin;
    }
    if (flags & 2) {
        while (end > begin && IsSpaceChar(s[end - 1])) --end;
    }
    if (!(flags & 4)) return s.substr(begin, end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        if (IsSpaceChar(s[i]) && i > begin && IsSpaceChar(s[i - 1])) continue;
        out += s[i];
    }
    return out;
}

std::string StripCarriageReturns(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c != '\r') out += c;
    }
    return out;
}

std::string AddCarriageReturns(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigitChar(char c) {
    return IsDigitChar(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsSpaceChar(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsAsciiChar(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

bool AllChars(const std::string& s, bool (*test)(char)) {
    for (char c : s) {
        if (!test(c)) return false;
    }
    return true;
}

bool IsFloatText(const std::string& s) {
    std::size_t sign = SkipSign(s);
    std::size_t point = SkipDigits(s, sign);
    if (point >= s.size() || s[point] != '.') return false;
    std::size_t end = SkipDigits(s, point + 1);
    return end == s.size() && end - sign > 1;
}

bool IsIntText(const std::string& s) {
    std::size_t sign = SkipSign(s);
    return s.size() > sign && SkipDigits(s, sign) == s.size();
}

}  // namespace tavrix
