#include "platform/ini_file.h"

#include <vector>

namespace tavrix {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// One line of the file, where it starts and ends (its line end not included).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;   // before the line end
    std::size_t next = 0;  // after the line end
};

std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        Line line;
        line.begin = pos;
        line.next = lf == std::string::npos ? text.size() : lf + 1;
        line.end = lf == std::string::npos ? text.size() : lf;
        if (line.end > line.begin && text[line.end - 1] == '\r') --line.end;
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string name;   // section or key name, trimmed
    std::string value;  // trimmed, raw
};

ParsedLine Parse(const std::string& text, const Line& line) {
    std::string content = Trimmed(text.substr(line.begin, line.end - line.begin));
    ParsedLine parsed;
    if (content.empty() || content[0] == ';') return parsed;
    if (content[0] == '[') {
        std::size_t close = content.find(']');
        parsed.kind = LineKind::Section;
        parsed.name = Trimmed(content.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        return parsed;
    }
    std::size_t eq = content.find('=');
    if (eq == std::string::npos) return parsed;
    parsed.kind = LineKind::Key;
    parsed.name = Trimmed(content.substr(0, eq));
    parsed.value = Trimmed(content.substr(eq + 1));
    return parsed;
}

// Where a key lives: the line of its section header, of the key itself, and of the section's last
// non-blank line.
struct Location {
    std::optional<std::size_t> section;
    std::optional<std::size_t> key;
    std::size_t lastContent = 0;
};

Location Locate(const std::string& text, const std::vector<Line>& lines, const std::string& section,
                const std::string& key) {
    Location where;
    std::string wantedSection = Trimmed(section);
    std::string wantedKey = Trimmed(key);
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ParsedLine parsed = Parse(text, lines[i]);
        if (parsed.kind == LineKind::Section) {
            // Only the first section of that name is written to.
            if (where.section) break;
            inside = SameName(parsed.name, wantedSection);
            if (inside) {
                where.section = i;
                where.lastContent = i;
            }
            continue;
        }
        if (!inside) continue;
        if (!Trimmed(text.substr(lines[i].begin, lines[i].end - lines[i].begin)).empty())
            where.lastContent = i;
        if (parsed.kind == LineKind::Key && !where.key && SameName(parsed.name, wantedKey)) where.key = i;
    }
    return where;
}

std::string LineEnd(const std::string& text) {
    return (text.empty() || text.find("\r\n") != std::string::npos || text.find('\n') == std::string::npos)
               ? "\r\n"
               : "\n";
}

std::string Unquoted(const std::string& value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

std::optional<std::string> IniLookup(const std::string& text, const std::string& section,
                                     const std::string& key) {
    std::string wantedSection = Trimmed(section);
    std::string wantedKey = Trimmed(key);
    bool inside = false;
    for (const Line& line : SplitLines(text)) {
        ParsedLine parsed = Parse(text, line);
        if (parsed.kind == LineKind::Section) {
            inside = SameName(parsed.name, wantedSection);
        } else if (inside && parsed.kind == LineKind::Key && SameName(parsed.name, wantedKey)) {
            std::string value = Unquoted(parsed.value);
            if (value.size() > kIniMaxValue) value.resize(kIniMaxValue);
            return value;
        }
    }
    return std::nullopt;
}

std::string IniWithValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value) {
    std::vector<Line> lines = SplitLines(text);
    Location where = Locate(text, lines, section, key);
    std::string eol = LineEnd(text);
    std::string keyLine = Trimmed(key) + "=" + value;
    if (where.key) {
        const Line& line = lines[*where.key];
        std::string original = Parse(text, line).name;
        return text.substr(0, line.begin) + original + "=" + value + text.substr(line.end);
    }
    if (where.section) {
        const Line& last = lines[where.lastContent];
        std::string before = text.substr(0, last.next);
        if (last.next == last.end) before += eol;  // the last line had no line end
        return before + keyLine + eol + text.substr(last.next);
    }
    std::string out = text;
    if (!out.empty() && out.back() != '\n') out += eol;
    if (!out.empty()) out += eol;
    return out + "[" + Trimmed(section) + "]" + eol + keyLine + eol;
}

std::string IniWithoutKey(const std::string& text, const std::string& section, const std::string& key) {
    std::vector<Line> lines = SplitLines(text);
    Location where = Locate(text, lines, section, key);
    if (!where.key) return text;
    const Line& line = lines[*where.key];
    return text.substr(0, line.begin) + text.substr(line.next);
}

std::string IniRead(Files& files, const std::string& path, const std::string& section, const std::string& key,
                    const std::string& fallback) {
    if (std::optional<std::string> text = files.ReadAll(path)) {
        if (std::optional<std::string> value = IniLookup(*text, section, key)) return *value;
    }
    std::string out = fallback;
    while (!out.empty() && IsBlank(out.back())) out.pop_back();
    if (out.size() > kIniMaxValue) out.resize(kIniMaxValue);
    return out;
}

namespace {

// A name or value that could not be read back as written, or that would add lines of its own to the file.
bool Writable(const std::string& section, const std::string& key, const std::string& value) {
    auto breaksLine = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    std::string name = Trimmed(key);
    return !breaksLine(section) && !breaksLine(key) && !breaksLine(value) &&
           section.find(']') == std::string::npos && !name.empty() && name.find('=') == std::string::npos &&
           name[0] != '[' && name[0] != ';';
}

// The file as it is now, when it may be rewritten: a missing file is empty, an existing one must be writable.
std::optional<std::string> CurrentText(Files& files, const std::string& path) {
    WriteProbe probe = files.ProbeWrite(path);
    if (probe == WriteProbe::NotFound) return std::string();
    if (probe != WriteProbe::Openable) return std::nullopt;
    return files.ReadAll(path);
}

}  // namespace

bool IniWrite(Files& files, const std::string& path, const std::string& section, const std::string& key,
              const std::string& value) {
    if (!Writable(section, key, value)) return false;
    std::optional<std::string> text = CurrentText(files, path);
    if (!text) return false;
    return files.WriteAllAtomic(path, IniWithValue(*text, section, key, value));
}

bool IniDelete(Files& files, const std::string& path, const std::string& section, const std::string& key) {
    std::optional<std::string> text = CurrentText(files, path);
    if (!text) return false;
    std::string changed = IniWithoutKey(*text, section, key);
    return changed == *text || files.WriteAllAtomic(path, changed);
}

}  // namespace tavrix
