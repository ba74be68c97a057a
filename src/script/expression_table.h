// The operator-precedence table of the expression evaluator.
#pragma once

#include <array>

namespace tavrix {

// Keep in step with the rows of kActionTable (operator codes).
enum class Op {
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    NotEqual,
    Equal,
    StrictEqual,
    And,
    Or,
    Concat,
    Not,
    Plus,
    Minus,
    Multiply,
    Divide,
    Power,
    Negate,
    Open,
    Close,
    End,
};
inline constexpr int kOpCount = 20;

// What the operator on top of the stack (row) and the incoming one (column) call for. The Error* actions
// name the message they report.
enum class Action { Shift, Reduce, Close, Accept, ErrorMissingRight, ErrorMissingOperator, ErrorUnbalanced };

// Precedence level of an operator; 0 for the brackets and the end.
constexpr int Level(Op op) {
    switch (op) {
        case Op::And:
        case Op::Or:
            return 1;
        case Op::Less:
        case Op::Greater:
        case Op::LessEqual:
        case Op::GreaterEqual:
        case Op::NotEqual:
        case Op::Equal:
        case Op::StrictEqual:
            return 2;
        case Op::Concat:
            return 3;
        case Op::Plus:
        case Op::Minus:
            return 4;
        case Op::Multiply:
        case Op::Divide:
            return 5;
        case Op::Power:
            return 6;
        case Op::Not:
        case Op::Negate:
            return 7;
        default:
            return 0;
    }
}

constexpr bool IsPrefix(Op op) {
    return op == Op::Not || op == Op::Negate;
}
constexpr bool IsBinary(Op op) {
    return Level(op) > 0 && !IsPrefix(op);
}

constexpr Action DecideAction(Op top, Op incoming) {
    if (top == Op::Close) return incoming == Op::Open ? Action::ErrorMissingOperator : Action::Reduce;
    if (incoming == Op::Open || IsPrefix(incoming)) return Action::Shift;
    if (incoming == Op::Close) return top == Op::End ? Action::ErrorUnbalanced : Action::Close;
    if (incoming == Op::End) {
        if (top == Op::Open) return Action::ErrorMissingRight;
        return top == Op::End ? Action::Accept : Action::Reduce;
    }
    // A binary operator comes in.
    if (top == Op::Open || top == Op::End) return Action::Shift;
    if (IsPrefix(top)) return Action::Reduce;
    return Level(incoming) > Level(top) ? Action::Shift : Action::Reduce;
}

// operator codes: rows are the top of the stack, columns the incoming operator.
inline constexpr auto kActionTable = [] {
    std::array<std::array<Action, kOpCount>, kOpCount> table{};
    for (int top = 0; top < kOpCount; ++top) {
        for (int in = 0; in < kOpCount; ++in) {
            table[static_cast<std::size_t>(top)][static_cast<std::size_t>(in)] =
                DecideAction(static_cast<Op>(top), static_cast<Op>(in));
        }
    }
    return table;
}();

}  // namespace tavrix
