// INI files as the profile functions of Windows read them, written by us so that every backend reads and
// writes them alike. Reading: section and key names compare without ASCII case and without surrounding
// blanks; lines starting with ';' are comments; a value loses its surrounding blanks and then one pair of
// matching quotes; the first matching key wins. Writing changes only the line it must and keeps every other
// byte of the file, in the file's own line-end style.
#pragma once

#include <optional>
#include <string>

#include "platform/files.h"

namespace tavrix {

// The longest value a read gives back, as the reader's buffer holds it.
inline constexpr std::size_t kIniMaxValue = 65534;

// The key's value in the INI text; nullopt when the section or key is missing.
std::optional<std::string> IniLookup(const std::string& text, const std::string& section,
                                     const std::string& key);
// The text with the key set (the section appended when missing).
std::string IniWithValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value);
// The text without the key.
std::string IniWithoutKey(const std::string& text, const std::string& section, const std::string& key);

// The value, or the default with its trailing blanks removed when the file, section or key is missing.
std::string IniRead(Files& files, const std::string& path, const std::string& section, const std::string& key,
                    const std::string& fallback);
bool IniWrite(Files& files, const std::string& path, const std::string& section, const std::string& key,
              const std::string& value);
bool IniDelete(Files& files, const std::string& path, const std::string& section, const std::string& key);

}  // namespace tavrix
