// The numbers-only way of expressions, inline for the statements that try it first every time their line
// runs: an assignment, a condition, a Return. Working a shape out, longer expressions and array elements are
// out of line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "script/expression_table.h"
#include "script/tokens.h"
#include "script/variable_table.h"

namespace tavrix::numbers {

inline constexpr std::size_t kNumberDepth = 8;

// The shape of the expression at `pos`, worked out and kept in its first token.
[[gnu::noinline]] const NumberShape& RefreshShape(const TokenList& tokens, std::size_t pos, int depth);
// An array element of a numbers-only expression; see expression.cpp.
bool ReadNumberElement(const TokenList& tokens, std::size_t pos, const ScriptValue& variable,
                       VariableTable& variables, double& result);
[[gnu::noinline]] bool EvaluateNumberSteps(const TokenList& tokens, std::size_t& pos,
                                           const NumberShape& shape, VariableTable& variables,
                                           double& result);

[[gnu::always_inline]] inline double ApplyNumberOperator(Op op, double left, double right) {
    switch (op) {
        case Op::Less:
            return left < right ? 1 : 0;
        case Op::Greater:
            return left > right ? 1 : 0;
        case Op::LessEqual:
            return left <= right ? 1 : 0;
        case Op::GreaterEqual:
            return left >= right ? 1 : 0;
        case Op::NotEqual:
            return left != right ? 1 : 0;
        case Op::Equal:
            return left == right ? 1 : 0;
        case Op::Plus:
            return left + right;
        case Op::Minus:
            return left - right;
        case Op::Multiply:
            return left * right;
        default:
            return left / right;
    }
}

// The shape of the expression at `pos`, kept in its first token while the token that decided it is still
// read there.
inline const NumberShape& KeptShape(const TokenList& tokens, std::size_t pos, int depth) {
    const NumberShape& shape = tokens[pos].shape;
    if (shape.verdict != NumberShape::Verdict::Unknown &&
        &tokens[pos + shape.decidingOffset] == shape.deciding) [[likely]]
        return shape;
    return RefreshShape(tokens, pos, depth);
}

// One operand of a numbers-only expression by its step code; false when it holds no Number.
[[gnu::always_inline]] inline bool ReadOperand(const TokenList& tokens, std::size_t pos, std::uint8_t code,
                                               VariableTable& variables, double& into) {
    if (code >= NumberShape::kElement) [[unlikely]] {
        const std::size_t at = pos + (code - NumberShape::kElement);
        const ScriptValue* variable = variables.LookupVariable(tokens[at]);
        return variable && ReadNumberElement(tokens, at + 1, *variable, variables, into);
    }
    const ScriptToken& token = tokens[pos + code];
    const ScriptValue* value = &token.value;
    if (token.kind == TokenKind::Variable) {
        value = variables.LookupVariable(token);
        if (!value || !value->IsNumber()) return false;
    }
    into = value->AsNumber();
    return true;
}

// Most expressions in loops are Numbers joined by arithmetic and comparisons. Those are worked out here on
// doubles, without values, strings or calls, by the steps their first token keeps; anything else (another
// operand or operator, a bracket, a variable not holding a Number, an expression that would be an error)
// gives false before any effect, and the full evaluator takes the expression from its start. Inlined in its
// few callers: one operand, or two and an operator, the most common, then cost no call at all.
[[gnu::always_inline]] inline bool EvaluateNumbersOnly(const TokenList& tokens, std::size_t& pos,
                                                       VariableTable& variables, double& result) {
    const NumberShape& shape = KeptShape(tokens, pos, 0);
    if (shape.verdict != NumberShape::Verdict::Numbers) return false;
    if (shape.stepCount == 1) {
        if (!ReadOperand(tokens, pos, shape.steps[0], variables, result)) return false;
        pos += shape.decidingOffset;
        return true;
    }
    if (shape.stepCount == 3) {
        double left = 0, right = 0;
        if (!ReadOperand(tokens, pos, shape.steps[0], variables, left) ||
            !ReadOperand(tokens, pos, shape.steps[1], variables, right))
            return false;
        result = ApplyNumberOperator(static_cast<Op>(shape.steps[2] - NumberShape::kOperator), left, right);
        pos += shape.decidingOffset;
        return true;
    }
    return EvaluateNumberSteps(tokens, pos, shape, variables, result);
}

}  // namespace tavrix::numbers
