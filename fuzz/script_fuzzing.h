// What the script fuzz targets share: fuzzed scripts run over the real file system of the fuzzing machine, so
// a script may only call built-ins that touch nothing outside the engine. Any other built-in skips the input.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "script/builtin_table.h"
#include "script/lexer.h"
#include "script/tokens.h"

namespace tavrix::fuzz {

inline bool IsHarmlessBuiltin(const char* name) {
    static const char* const kHarmless[] = {
        "ABS",
        "ACOS",
        "ASC",
        "ASIN",
        "ATAN",
        "BITAND",
        "BITNOT",
        "BITOR",
        "BITSHIFT",
        "BITXOR",
        "CHR",
        "COS",
        "DEC",
        "EXP",
        "HEX",
        "INT",
        "ISARRAY",
        "ISFLOAT",
        "ISINT",
        "ISNUMBER",
        "ISSTRING",
        "LOG",
        "MOD",
        "NUMBER",
        "RANDOM",
        "ROUND",
        "SIN",
        "SQRT",
        "STRING",
        "STRINGADDCR",
        "STRINGFORMAT",
        "STRINGINSTR",
        "STRINGISALNUM",
        "STRINGISALPHA",
        "STRINGISASCII",
        "STRINGISDIGIT",
        "STRINGISFLOAT",
        "STRINGISINT",
        "STRINGISLOWER",
        "STRINGISSPACE",
        "STRINGISUPPER",
        "STRINGISXDIGIT",
        "STRINGLEFT",
        "STRINGLEN",
        "STRINGLOWER",
        "STRINGMID",
        "STRINGREPLACE",
        "STRINGRIGHT",
        "STRINGSPLIT",
        "STRINGSTRIPCR",
        "STRINGSTRIPWS",
        "STRINGTRIMLEFT",
        "STRINGTRIMRIGHT",
        "STRINGUPPER",
        "TAN",
        "UBOUND",
        "OPT",
        "RIDODESETOPTION",
        "ISDECLARED",
        "SETERROR",
        "TIMERINIT",
        "TIMERDIFF",
        "TIMERSTART",
        "TIMERSTOP",
    };
    for (const char* harmless : kHarmless) {
        if (std::strcmp(harmless, name) == 0) return true;
    }
    return false;
}

// True when every line tokenizes to harmless built-ins only (a line that does not tokenize is harmless too:
// it stops the run with its message).
inline bool OnlyHarmlessBuiltins(const std::vector<std::string>& lines) {
    LexSettings settings;
    for (const std::string& line : lines) {
        TokenList tokens;
        if (TokenizeLine(line, tokens, settings)) continue;
        for (std::size_t i = 0; i < tokens.Count(); ++i) {
            const ScriptToken& token = tokens[i];
            if (token.Is(TokenKind::Builtin) && !IsHarmlessBuiltin(kBuiltinTable[token.index()].name))
                return false;
        }
    }
    return true;
}

inline std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace tavrix::fuzz
