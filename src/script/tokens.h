// The tokens of one script line and the keyword table.
#pragma once

#include <cstddef>
#include <vector>

#include "script/script_value.h"

namespace tavrix {

// Keep in step with the kind table of the lexer (token kinds).
enum class TokenKind {
    Keyword,
    Builtin,
    Literal,
    Equal,  // = (assignment or comparison)
    Greater,
    Less,
    NotEqual,
    GreaterEqual,
    LessEqual,
    LeftParen,
    RightParen,
    Plus,
    Minus,
    Divide,
    Multiply,
    Variable,
    EndOfLine,
    UserFunction,
    Comma,
    Concat,
    LeftBracket,
    RightBracket,
    Macro,
    StrictEqual,
    Power,
};

// Keep in step with kKeywordNames (keywords).
enum class Keyword {
    And,
    Or,
    Not,
    If,
    Then,
    Else,
    ElseIf,
    EndIf,
    While,
    Wend,
    Do,
    Until,
    For,
    Next,
    To,
    Step,
    ExitLoop,
    ContinueLoop,
    Select,
    Case,
    EndSelect,
    Dim,
    ReDim,
    Local,
    Global,
    Func,
    EndFunc,
    Return,
    Exit,
    Tag,
    Goto,
    ByRef,
};

inline constexpr int kKeywordCount = 32;
// keywords: the upper-case spellings, in the order of Keyword.
extern const char* const kKeywordNames[kKeywordCount];

struct ScriptToken {
    TokenKind kind = TokenKind::EndOfLine;
    ScriptValue value;  // keyword or built-in index; literal; name text
    int column = 0;

    bool Is(TokenKind k) const { return kind == k; }
    bool IsKeyword(Keyword k) const {
        return kind == TokenKind::Keyword && value.AsInteger() == static_cast<int>(k);
    }
    Keyword keyword() const { return static_cast<Keyword>(value.AsInteger()); }
    int index() const { return value.AsInteger(); }
    std::string name() const { return value.AsText(); }
};

// The tokens of a line; reading at or past the end gives an end-of-line token, so parsers may look ahead
// freely.
class TokenList {
  public:
    void Clear() { tokens_.clear(); }
    void Append(ScriptToken token) { tokens_.push_back(std::move(token)); }
    std::size_t Count() const { return tokens_.size(); }
    const ScriptToken& At(std::size_t position) const {
        return position < tokens_.size() ? tokens_[position] : endOfLine_;
    }
    const ScriptToken& operator[](std::size_t position) const { return At(position); }

  private:
    std::vector<ScriptToken> tokens_;
    ScriptToken endOfLine_;
};

}  // namespace tavrix
