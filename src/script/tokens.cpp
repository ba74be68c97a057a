#include "script/tokens.h"

namespace tavrix {

TokenList& TokenList::operator=(const TokenList& other) {
    if (this == &other) return *this;
    // A copy owns its tokens, whether the original was a view or not.
    tokens_.assign(other.data_, other.data_ + other.shared_);
    if (other.count_ > other.shared_) tokens_.push_back(other.closing_);
    data_ = tokens_.data();
    shared_ = count_ = tokens_.size();
    return *this;
}

TokenList& TokenList::operator=(TokenList&& other) noexcept {
    if (this == &other) return *this;
    const bool owning = other.data_ == other.tokens_.data();
    tokens_ = std::move(other.tokens_);
    data_ = owning ? tokens_.data() : other.data_;
    shared_ = other.shared_;
    count_ = other.count_;
    closing_ = std::move(other.closing_);
    other.Clear();
    return *this;
}

TokenList TokenList::Tail(const TokenList& base, std::size_t begin) {
    TokenList view;
    if (begin < base.shared_) {
        view.data_ = base.data_ + begin;
        view.shared_ = view.count_ = base.shared_ - begin;
    }
    return view;
}

TokenList TokenList::Bracketed(const TokenList& base, std::size_t begin, std::size_t end, int endColumn) {
    TokenList view;
    view.Bracket(base, begin, end, endColumn);
    return view;
}

void TokenList::Bracket(const TokenList& base, std::size_t begin, std::size_t end, int endColumn) {
    if (!tokens_.empty()) tokens_.clear();
    if (end > base.shared_) end = base.shared_;
    data_ = nullptr;
    shared_ = 0;
    if (begin < end) {
        data_ = base.data_ + begin;
        shared_ = end - begin;
    }
    count_ = shared_ + 1;
    closing_.kind = TokenKind::EndOfLine;
    closing_.column = endColumn;
}

void TokenList::Clear() {
    tokens_.clear();
    data_ = nullptr;
    shared_ = count_ = 0;
}

void TokenList::Append(ScriptToken token) {
    // Appending turns a view into a list of its own.
    if (data_ != tokens_.data() || count_ > shared_) *this = TokenList(*this);
    tokens_.push_back(std::move(token));
    data_ = tokens_.data();
    shared_ = count_ = tokens_.size();
}

bool ToClosingBracket(const TokenList& tokens, std::size_t& pos) {
    int depth = 0;
    for (++pos;; ++pos) {
        const ScriptToken& token = tokens[pos];
        if (token.Is(TokenKind::EndOfLine)) return false;
        if (token.Is(TokenKind::LeftParen)) ++depth;
        if (token.Is(TokenKind::RightParen) && depth-- == 0) return true;
    }
}

}  // namespace tavrix
