// Path text helpers. Both separators count on every backend, since no robot name may hold either.
#pragma once

#include <string>

namespace tavrix {

inline bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

// The text after the last separator (the whole path when there is none).
std::string FileNameOf(const std::string& path);
// The text before the last separator (empty when there is none).
std::string FolderOf(const std::string& path);
// folder + "\" + name, without doubling a separator the folder already ends in.
std::string JoinPath(const std::string& folder, const std::string& name);
// One trailing separator removed.
std::string WithoutTrailingSeparator(const std::string& path);
// The file name cut before its last dot; empty when the name has no dot.
std::string BaseNameOf(const std::string& path);
// The file name with the text from its last dot replaced by `extension` (which starts with the dot); a name
// without a dot gets it appended.
std::string ReplaceExtension(const std::string& fileName, const std::string& extension);
// Case-insensitive wildcard match of '*' and '?', as the file system matches enumeration patterns.
bool WildcardMatch(const std::string& pattern, const std::string& name);

}  // namespace tavrix
