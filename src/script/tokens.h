// The tokens of one script line and the keyword table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "script/script_value.h"

namespace tavrix {

// Keep in step with the kind table of the lexer (token kinds).
enum class TokenKind : std::uint8_t {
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

// What a name token was last found to stand for (a variable's value, a user function), kept in the token and
// trusted while its owner reports the same epoch.
struct NameCache {
    const void* owner = nullptr;
    std::uint64_t epoch = 0;
    std::uint64_t localEpoch = 0;
    void* found = nullptr;
    std::size_t index = 0;
    std::string upper;  // the name upper-cased, once needed
};

struct ScriptToken;

// What the numbers-only way of expressions found out about the expression that starts at a token. It depends
// on the tokens alone, from that one to the deciding one, and holds while the list read gives that very token
// at that place: a view of a call's arguments shares the tokens of its line but ends in a token of its own
// where the line goes on, and a copy of the tokens works its shapes out again.
struct NumberShape {
    static constexpr std::size_t kMaxSteps = 15;
    static constexpr std::uint8_t kOperator = 0x80;
    // An operand that is an array element, its subscripts Numbers too; offsets stay below it.
    static constexpr std::uint8_t kElement = 0x40;
    // LoneCall: a call of a built-in or user function, with nothing after it that continues the expression.
    enum class Verdict : std::uint8_t { Unknown, Numbers, LoneCall, Other };
    Verdict verdict = Verdict::Unknown;
    std::uint8_t decidingOffset = 0;  // for Numbers and LoneCall: the token after the expression
    std::uint8_t stepCount = 0;
    const ScriptToken* deciding = nullptr;  // only compared, never read
    // In postfix order: an operand's offset from the first token (with kElement for an element), or
    // kOperator + an operator code.
    std::array<std::uint8_t, kMaxSteps> steps{};
};

// Three cache lines: the kind and the column share the padding that the value's alignment leaves.
struct ScriptToken {
    TokenKind kind = TokenKind::EndOfLine;
    // A call's name: where its closing bracket was last found, as an offset from the opening one and the
    // token found there, which must be at that place again for the offset to hold. Kept only for offsets
    // that fit.
    mutable std::uint16_t closingOffset = 0;
    int column = 0;
    ScriptValue value;  // keyword or built-in index; literal; name text
    mutable const ScriptToken* closing = nullptr;
    mutable NameCache cache{};
    mutable NumberShape shape{};

    bool Is(TokenKind k) const { return kind == k; }
    bool IsKeyword(Keyword k) const {
        return kind == TokenKind::Keyword && value.AsNumber() == static_cast<double>(k);
    }
    // Keyword and built-in indexes are small whole Numbers: no conversion rules apply.
    Keyword keyword() const { return static_cast<Keyword>(static_cast<int>(value.AsNumber())); }
    int index() const { return static_cast<int>(value.AsNumber()); }
    std::string name() const { return value.AsText(); }
};

// The tokens of a line; reading at or past the end gives an end-of-line token, so parsers may look ahead
// freely. A view shares the tokens of another list instead of copying them, and is valid while that list
// stays unchanged.
class TokenList {
  public:
    TokenList() = default;
    TokenList(const TokenList& other) { *this = other; }
    TokenList& operator=(const TokenList& other);
    TokenList(TokenList&& other) noexcept { *this = std::move(other); }
    TokenList& operator=(TokenList&& other) noexcept;

    // The tokens of `base` from `begin` to its end.
    static TokenList Tail(const TokenList& base, std::size_t begin);
    // The tokens of `base` in [begin, end), followed by an end-of-line token at `endColumn`.
    static TokenList Bracketed(const TokenList& base, std::size_t begin, std::size_t end, int endColumn);
    // Makes this list that view in place: a list kept for viewing one call's arguments after another.
    void Bracket(const TokenList& base, std::size_t begin, std::size_t end, int endColumn);

    void Clear();
    void Append(ScriptToken token);
    std::size_t Count() const { return count_; }
    const ScriptToken& At(std::size_t position) const {
        if (position < shared_) [[likely]]
            return data_[position];
        return Beyond(position);
    }
    const ScriptToken& operator[](std::size_t position) const { return At(position); }

  private:
    // A view's closing token, or the end of the line past the tokens.
    [[gnu::noinline]] const ScriptToken& Beyond(std::size_t position) const {
        return position == shared_ && count_ > shared_ ? closing_ : endOfLine_;
    }

    std::vector<ScriptToken> tokens_;
    // The tokens read: this list's own, or those of the list viewed.
    const ScriptToken* data_ = nullptr;
    std::size_t shared_ = 0;
    // shared_ + 1 when a view ends in `closing_`.
    std::size_t count_ = 0;
    ScriptToken closing_;
    ScriptToken endOfLine_;
};

// Moves `pos` from a ( to its matching ); false when the line ends first, with `pos` then on the end of the
// line.
bool ToClosingBracket(const TokenList& tokens, std::size_t& pos);
// ToClosingBracket for the ( that follows a call's name; the place found is kept in the name token.
inline bool ToCallClosingBracket(const TokenList& tokens, std::size_t& pos) {
    const ScriptToken& name = tokens[pos - 1];
    if (name.closing && &tokens[pos + name.closingOffset] == name.closing) {
        pos += name.closingOffset;
        return true;
    }
    const std::size_t open = pos;
    if (!ToClosingBracket(tokens, pos)) return false;
    if (pos - open <= UINT16_MAX) {
        name.closing = &tokens[pos];
        name.closingOffset = static_cast<std::uint16_t>(pos - open);
    }
    return true;
}

}  // namespace tavrix
