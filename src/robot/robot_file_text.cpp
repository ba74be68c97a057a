#include "robot/robot_file_text.h"

#include "base/leading_integer.h"

namespace tavrix {

std::vector<std::string> SplitRobotFileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::size_t stop = end == std::string::npos ? bytes.size() : end;
        std::size_t length = stop - start;
        if (length > 0 && bytes[stop - 1] == '\r') --length;
        lines.push_back(bytes.substr(start, length));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string ValueAfterKey(const std::string& line, std::size_t keyLength) {
    return line.size() > keyLength ? line.substr(keyLength) : std::string();
}

bool ReadRectFields(std::string_view fields, Rect& rect) {
    int* values[] = {&rect.left, &rect.top, &rect.right, &rect.bottom};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        *values[i] = ReadLeadingInt(fields.substr(at));
        if (i == 3) break;
        std::size_t comma = fields.find(',', at);
        if (comma == std::string_view::npos) return false;
        at = comma + 1;
    }
    return true;
}

}  // namespace tavrix
