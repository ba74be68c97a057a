#include "keys/action_text.h"

#include <algorithm>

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
