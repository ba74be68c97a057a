#include "script/lexer.h"

#include "base/code_page_1252.h"
#include "script/builtin_table.h"
#include "script/number_text.h"

namespace tavrix {

const char* const kKeywordNames[kKeywordCount] = {
    "AND",      "OR",           "NOT",     "IF",     "THEN",      "ELSE", "ELSEIF", "ENDIF",
    "WHILE",    "WEND",         "DO",      "UNTIL",  "FOR",       "NEXT", "TO",     "STEP",
    "EXITLOOP", "CONTINUELOOP", "SELECT",  "CASE",   "ENDSELECT", "DIM",  "REDIM",  "LOCAL",
    "GLOBAL",   "FUNC",         "ENDFUNC", "RETURN", "EXIT",      "TAG",  "GOTO",   "BYREF",
};

int FindKeyword(const std::string& upperWord) {
    for (int i = 0; i < kKeywordCount; ++i) {
        if (upperWord == kKeywordNames[i]) return i;
    }
    return -1;
}

namespace {

constexpr std::size_t kMaxWordLength = 4095;

// Lexical messages.
constexpr int kMsgCannotParse = 6;
constexpr int kMsgMissingQuote = 55;
constexpr int kMsgBadName = 56;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) {
    return IsLetter(c) || IsDigit(c);
}
bool IsHexDigit(char c) {
    return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

class LineScanner {
  public:
    LineScanner(const std::string& line, TokenList& tokens, const LexSettings& settings)
        : line_(line), tokens_(tokens), settings_(settings) {}

    std::optional<LexError> Run();

  private:
    void Emit(TokenKind kind, int column, ScriptValue value = ScriptValue()) {
        ScriptToken token;
        token.kind = kind;
        token.column = column;
        token.value = std::move(value);
        tokens_.Append(std::move(token));
    }
    LexError Fail(int message, int column, bool endLine) {
        if (endLine) Emit(TokenKind::EndOfLine, column);
        return LexError{message, column};
    }
    bool ScanNumber();
    void ScanWord();
    std::optional<LexError> ScanString();
    std::optional<LexError> ScanName(TokenKind kind);
    bool ScanOperator();
    std::string ExpandEnvironment(const std::string& text) const;

    char At(std::size_t i) const { return i < line_.size() ? line_[i] : '\0'; }

    const std::string& line_;
    TokenList& tokens_;
    const LexSettings& settings_;
    std::size_t pos_ = 0;
};

std::optional<LexError> LineScanner::Run() {
    tokens_.Clear();
    for (;;) {
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
        if (pos_ >= line_.size()) break;
        int column = static_cast<int>(pos_);
        char c = line_[pos_];
        if ((IsDigit(c) || c == '.') && ScanNumber()) continue;
        if (IsLetter(c)) {
            ScanWord();
            continue;
        }
        if (c == '"' || c == '\'') {
            if (auto error = ScanString()) return error;
            continue;
        }
        if (c == '$' || c == '@') {
            if (auto error = ScanName(c == '$' ? TokenKind::Variable : TokenKind::Macro)) return error;
            continue;
        }
        if (c == ';') {
            Emit(TokenKind::EndOfLine, column);
            return std::nullopt;
        }
        if (!ScanOperator()) return Fail(kMsgCannotParse, column, true);
    }
    Emit(TokenKind::EndOfLine, static_cast<int>(line_.size()));
    return std::nullopt;
}

// Number literal: hexadecimal after 0x, else digits with an optional fraction and exponent. False when the
// text does not make a number; nothing is consumed then.
bool LineScanner::ScanNumber() {
    int column = static_cast<int>(pos_);
    if (At(pos_) == '0' && (At(pos_ + 1) | 0x20) == 'x') {
        std::size_t end = pos_ + 2;
        while (end < line_.size() && IsHexDigit(line_[end])) ++end;
        std::int32_t value = 0;
        if (!ReadHex32(std::string_view(line_).substr(pos_ + 2, end - pos_ - 2), value)) return false;
        pos_ = end;
        Emit(TokenKind::Literal, column, ScriptValue::Integer(value));
        return true;
    }
    bool dotAllowed = true, exponentAllowed = true, signAllowed = false, digitNeeded = true;
    std::size_t end = pos_;
    for (; end < line_.size(); ++end) {
        char c = line_[end];
        if ((c == '+' || c == '-') && signAllowed) {
            dotAllowed = exponentAllowed = signAllowed = false;
            digitNeeded = true;
        } else if (c == '.' && dotAllowed) {
            dotAllowed = signAllowed = digitNeeded = false;
            exponentAllowed = true;
        } else if (IsDigit(c)) {
            digitNeeded = false;
        } else if ((c == 'e' || c == 'E') && exponentAllowed && !digitNeeded) {
            dotAllowed = exponentAllowed = false;
            digitNeeded = signAllowed = true;
        } else {
            break;
        }
    }
    if (digitNeeded) return false;
    std::string text = line_.substr(pos_, end - pos_);
    pos_ = end;
    Emit(TokenKind::Literal, column, ScriptValue::Number(ReadLeadingDouble(text)));
    return true;
}

// Word: a keyword, a built-in name, or else the name of a user function.
void LineScanner::ScanWord() {
    int column = static_cast<int>(pos_);
    std::size_t end = pos_;
    while (end < line_.size() && IsNameChar(line_[end])) ++end;
    std::string word = UpperCase1252(line_.substr(pos_, std::min(end - pos_, kMaxWordLength)));
    pos_ = end;
    if (int keyword = FindKeyword(word); keyword >= 0) {
        Emit(TokenKind::Keyword, column, ScriptValue::Integer(keyword));
    } else if (int builtin = FindBuiltin(word); builtin >= 0) {
        Emit(TokenKind::Builtin, column, ScriptValue::Integer(builtin));
    } else {
        Emit(TokenKind::UserFunction, column, ScriptValue::Text(std::move(word)));
    }
}

// String literal in either quote; the delimiter doubled stands for itself.
std::optional<LexError> LineScanner::ScanString() {
    int column = static_cast<int>(pos_);
    char quote = line_[pos_++];
    std::string text;
    for (;;) {
        if (pos_ >= line_.size()) return Fail(kMsgMissingQuote, column, true);
        char c = line_[pos_++];
        if (c == quote) {
            if (At(pos_) != quote) break;
            ++pos_;
        }
        if (text.size() < kMaxWordLength) text += c;
    }
    if (settings_.expandEnvStrings) text = ExpandEnvironment(text);
    Emit(TokenKind::Literal, column, ScriptValue::Text(std::move(text)));
    return std::nullopt;
}

std::string LineScanner::ExpandEnvironment(const std::string& text) const {
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && out.size() < kMaxWordLength) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        std::size_t close = text.find('%', i + 1);
        std::string name = text.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
        i = close == std::string::npos ? text.size() : close + 1;
        if (!name.empty() && settings_.environment) {
            if (std::optional<std::string> value = settings_.environment(name)) out += *value;
        }
    }
    if (out.size() > kMaxWordLength) out.resize(kMaxWordLength);
    return out;
}

// $name or @name: letters, digits and underscores after the sign.
std::optional<LexError> LineScanner::ScanName(TokenKind kind) {
    int column = static_cast<int>(pos_);
    std::size_t end = pos_ + 1;
    while (end < line_.size() && IsNameChar(line_[end])) ++end;
    if (end == pos_ + 1) return Fail(kMsgBadName, column, false);
    std::string name = line_.substr(pos_ + 1, std::min(end - pos_ - 1, kMaxWordLength));
    pos_ = end;
    Emit(kind, column, ScriptValue::Text(std::move(name)));
    return std::nullopt;
}

bool LineScanner::ScanOperator() {
    int column = static_cast<int>(pos_);
    char c = line_[pos_];
    char next = At(pos_ + 1);
    TokenKind kind;
    std::size_t length = 1;
    switch (c) {
        case '&':
            kind = TokenKind::Concat;
            break;
        case '(':
            kind = TokenKind::LeftParen;
            break;
        case ')':
            kind = TokenKind::RightParen;
            break;
        case '*':
            kind = TokenKind::Multiply;
            break;
        case '+':
            kind = TokenKind::Plus;
            break;
        case ',':
            kind = TokenKind::Comma;
            break;
        case '-':
            kind = TokenKind::Minus;
            break;
        case '/':
            kind = TokenKind::Divide;
            break;
        case '[':
            kind = TokenKind::LeftBracket;
            break;
        case ']':
            kind = TokenKind::RightBracket;
            break;
        case '^':
            kind = TokenKind::Power;
            break;
        case '<':
            kind = next == '=' ? TokenKind::LessEqual : next == '>' ? TokenKind::NotEqual : TokenKind::Less;
            length = kind == TokenKind::Less ? 1 : 2;
            break;
        case '>':
            kind = next == '=' ? TokenKind::GreaterEqual : TokenKind::Greater;
            length = kind == TokenKind::Greater ? 1 : 2;
            break;
        case '=':
            kind = next == '=' ? TokenKind::StrictEqual : TokenKind::Equal;
            length = kind == TokenKind::Equal ? 1 : 2;
            break;
        default:
            return false;
    }
    pos_ += length;
    Emit(kind, column);
    return true;
}

}  // namespace

std::optional<LexError> TokenizeLine(const std::string& line, TokenList& tokens,
                                     const LexSettings& settings) {
    return LineScanner(line, tokens, settings).Run();
}

}  // namespace tavrix
