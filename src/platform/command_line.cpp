#include "platform/command_line.h"

namespace tavrix {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string ProgramPart(const std::string& text, std::size_t& pos) {
    std::string program;
    if (pos < text.size() && text[pos] == '"') {
        std::size_t end = text.find('"', pos + 1);
        program = text.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
        pos = end == std::string::npos ? text.size() : end + 1;
        return program;
    }
    while (pos < text.size() && !IsBlank(text[pos])) program += text[pos++];
    return program;
}

// One argument from `pos`, which is on its first character.
std::string ArgumentPart(const std::string& text, std::size_t& pos) {
    std::string arg;
    bool quoted = false;
    while (pos < text.size() && (quoted || !IsBlank(text[pos]))) {
        if (text[pos] == '\\') {
            std::size_t run = 0;
            while (pos < text.size() && text[pos] == '\\') {
                ++run;
                ++pos;
            }
            if (pos < text.size() && text[pos] == '"') {
                arg.append(run / 2, '\\');
                if (run % 2 == 1) {
                    arg += '"';
                    ++pos;
                }
            } else {
                arg.append(run, '\\');
            }
            continue;
        }
        if (text[pos] == '"') {
            if (quoted && pos + 1 < text.size() && text[pos + 1] == '"') {
                arg += '"';
                pos += 2;
                continue;
            }
            quoted = !quoted;
            ++pos;
            continue;
        }
        arg += text[pos++];
    }
    return arg;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos < commandLine.size() && IsBlank(commandLine[pos])) ++pos;
    if (pos == commandLine.size()) return parts;
    parts.push_back(ProgramPart(commandLine, pos));
    for (;;) {
        while (pos < commandLine.size() && IsBlank(commandLine[pos])) ++pos;
        if (pos >= commandLine.size()) break;
        parts.push_back(ArgumentPart(commandLine, pos));
    }
    return parts;
}

}  // namespace tavrix
