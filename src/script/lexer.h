// Tokenize: one script line into its tokens. The only reader of script text.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "script/tokens.h"

namespace tavrix {

struct LexSettings {
    bool expandEnvStrings = false;  // the ExpandEnvStrings option
    // Environment lookup for expanded string literals; nullopt when the variable is not set.
    std::function<std::optional<std::string>(const std::string&)> environment;
};

struct LexError {
    int message = 0;  // engine message number
    int column = 0;
};

// Fills `tokens`; nullopt on success, else the error to report (the tokens then end as the lexer left them).
std::optional<LexError> TokenizeLine(const std::string& line, TokenList& tokens, const LexSettings& settings);

// The keyword index of an upper-case word, or -1.
int FindKeyword(const std::string& upperWord);

}  // namespace tavrix
