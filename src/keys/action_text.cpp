#include "keys/action_text.h"

#include <algorithm>
#include <climits>

#include "keys/action_description.h"

namespace tavrix::action_text {

std::string_view Slice(std::string_view text, std::size_t begin, std::size_t end) {
    end = std::min(end, text.size());
    begin = std::min(begin, end);
    return text.substr(begin, end - begin);
}

std::size_t After(std::size_t pos, std::size_t count) {
    return pos == npos ? npos : pos + count;
}

std::size_t LastCharacter(std::string_view text) {
    return text.empty() ? npos : text.size() - 1;
}

std::string_view TrimLeadingSpaces(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    return first == npos ? std::string_view() : text.substr(first);
}

std::string_view TrimTrailingSpaces(std::string_view text) {
    std::size_t last = text.find_last_not_of(" \t");
    return last == npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view WithoutSuffix(std::string_view text, std::string_view suffix) {
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
    return text;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

char UpperCase(char c) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - 0x20);
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return static_cast<char>(byte - 0x20);
    switch (byte) {
        case 0x9A:
            return static_cast<char>(0x8A);
        case 0x9C:
            return static_cast<char>(0x8C);
        case 0x9E:
            return static_cast<char>(0x8E);
        case 0xFF:
            return static_cast<char>(0x9F);
        default:
            return c;
    }
}

char LowerCase(char c) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') return static_cast<char>(byte + 0x20);
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<char>(byte + 0x20);
    switch (byte) {
        case 0x8A:
            return static_cast<char>(0x9A);
        case 0x8C:
            return static_cast<char>(0x9C);
        case 0x8E:
            return static_cast<char>(0x9E);
        case 0x9F:
            return static_cast<char>(0xFF);
        default:
            return c;
    }
}

long long LeadingDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        if (value > (LLONG_MAX - digit) / 10) return negative ? -LLONG_MAX : LLONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

SplitText SplitSuffixes(std::string_view text, std::string_view windowMarker) {
    SplitText split;
    if (text.ends_with(kFasterSpeedMark)) {
        split.fasterSpeed = true;
        text.remove_suffix(kFasterSpeedMark.size());
    }
    std::size_t marker = text.rfind(windowMarker);
    if (marker != npos && text.find(']', marker + windowMarker.size()) != npos) {
        split.statement = text.substr(0, marker);
        split.windowSuffix = text.substr(marker);
    } else {
        split.statement = text;
    }
    return split;
}

}  // namespace tavrix::action_text
