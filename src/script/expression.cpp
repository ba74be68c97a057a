#include "script/engine.h"
#include "script/expression_table.h"
#include "script/inline_stack.h"
#include "script/messages.h"

namespace tavrix {

namespace {

bool IsOperand(TokenKind kind) {
    return kind == TokenKind::Literal || kind == TokenKind::Variable || kind == TokenKind::Builtin ||
           kind == TokenKind::UserFunction || kind == TokenKind::Macro;
}

// The operator a token stands for; Minus depends on what came before it.
Op OperatorOf(const ScriptToken& token, bool afterOperand) {
    switch (token.kind) {
        case TokenKind::Less:
            return Op::Less;
        case TokenKind::Greater:
            return Op::Greater;
        case TokenKind::LessEqual:
            return Op::LessEqual;
        case TokenKind::GreaterEqual:
            return Op::GreaterEqual;
        case TokenKind::NotEqual:
            return Op::NotEqual;
        case TokenKind::Equal:
            return Op::Equal;
        case TokenKind::StrictEqual:
            return Op::StrictEqual;
        case TokenKind::Concat:
            return Op::Concat;
        case TokenKind::Plus:
            return Op::Plus;
        case TokenKind::Minus:
            return afterOperand ? Op::Minus : Op::Negate;
        case TokenKind::Multiply:
            return Op::Multiply;
        case TokenKind::Divide:
            return Op::Divide;
        case TokenKind::Power:
            return Op::Power;
        case TokenKind::LeftParen:
            return Op::Open;
        case TokenKind::RightParen:
            return Op::Close;
        case TokenKind::Keyword:
            if (token.IsKeyword(Keyword::And)) return Op::And;
            if (token.IsKeyword(Keyword::Or)) return Op::Or;
            if (token.IsKeyword(Keyword::Not)) return Op::Not;
            return Op::End;
        default:
            return Op::End;
    }
}

ScriptValue Truth(bool value) {
    return ScriptValue::Integer(value ? 1 : 0);
}

using OperatorStack = InlineStack<Op, 16>;
using ValueStack = InlineStack<ScriptValue, 8>;

// Pops the operands of `op` and pushes its result; false when operands are missing.
bool ApplyOperator(Op op, ValueStack& values) {
    if (IsPrefix(op)) {
        if (values.Empty()) return false;
        if (op == Op::Not) {
            Not(values.Top());
        } else {
            Negate(values.Top());
        }
        return true;
    }
    if (values.Size() < 2) return false;
    const ScriptValue& right = values.Top();
    values.Pop();
    ScriptValue& left = values.Top();
    switch (op) {
        case Op::Less:
            left.SetInteger(Less(left, right) ? 1 : 0);
            break;
        case Op::Greater:
            left.SetInteger(Greater(left, right) ? 1 : 0);
            break;
        case Op::LessEqual:
            left.SetInteger(Less(left, right) || Equal(left, right) ? 1 : 0);
            break;
        case Op::GreaterEqual:
            left.SetInteger(Greater(left, right) || Equal(left, right) ? 1 : 0);
            break;
        case Op::NotEqual:
            left.SetInteger(!Equal(left, right) ? 1 : 0);
            break;
        case Op::Equal:
            left.SetInteger(Equal(left, right) ? 1 : 0);
            break;
        case Op::StrictEqual:
            left.SetInteger(StrictEqual(left, right) ? 1 : 0);
            break;
        case Op::And:
            left.SetInteger(BothTrue(left, right) ? 1 : 0);
            break;
        case Op::Or:
            left.SetInteger(EitherTrue(left, right) ? 1 : 0);
            break;
        case Op::Concat:
            Concatenate(left, right);
            break;
        case Op::Plus:
            Add(left, right);
            break;
        case Op::Minus:
            Subtract(left, right);
            break;
        case Op::Multiply:
            Multiply(left, right);
            break;
        case Op::Divide:
            Divide(left, right);
            break;
        case Op::Power:
            Power(left, right);
            break;
        default:
            return false;
    }
    return true;
}

// Passes over the right operand of a short-circuited And/Or: up to a comma or keyword (except Not) at
// bracket depth 0, an unmatched ), or the end of the line. False when brackets are left open.
bool SkipOperand(const TokenList& tokens, std::size_t& pos) {
    int depth = 0;
    for (;; ++pos) {
        const ScriptToken& token = tokens[pos];
        switch (token.kind) {
            case TokenKind::EndOfLine:
                return depth == 0;
            case TokenKind::LeftParen:
                ++depth;
                break;
            case TokenKind::RightParen:
                if (depth == 0) return true;
                --depth;
                break;
            case TokenKind::Comma:
                if (depth == 0) return true;
                break;
            case TokenKind::Keyword:
                if (depth == 0 && !token.IsKeyword(Keyword::Not)) return true;
                break;
            default:
                break;
        }
    }
}

// The operand a numbers-only expression may hold: a Number literal, or a plain variable (no subscript)
// holding a Number. Null for anything else, which the full evaluator then handles.
const ScriptValue* NumberOperand(const TokenList& tokens, std::size_t pos, VariableTable& variables) {
    const ScriptToken& token = tokens[pos];
    if (token.kind == TokenKind::Literal) return token.value.IsNumber() ? &token.value : nullptr;
    if (token.kind != TokenKind::Variable || tokens[pos + 1].Is(TokenKind::LeftBracket)) return nullptr;
    const ScriptValue* slot = variables.LookupVariable(token);
    return slot && slot->IsNumber() ? slot : nullptr;
}

// The binary operators whose result on two Numbers is a plain double operation.
bool IsNumberOperator(Op op) {
    const int level = Level(op);
    return (level == 2 && op != Op::StrictEqual) || level == 4 || level == 5;
}

double ApplyNumberOperator(Op op, double left, double right) {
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

// Most expressions in loops are Numbers joined by arithmetic and comparisons. Those are worked out here on
// doubles, without values, strings or calls; anything else (another operand or operator, a bracket, a
// variable not holding a Number, an expression that would be an error) gives false before any effect, and
// the full evaluator takes the expression from its start.
bool EvaluateNumbersOnly(const TokenList& tokens, std::size_t& pos, VariableTable& variables,
                         double& result) {
    constexpr std::size_t kDepth = 8;
    double values[kDepth];
    Op operators[kDepth];
    std::size_t valueCount = 0;
    std::size_t operatorCount = 0;
    auto reduce = [&] {
        --operatorCount;
        --valueCount;
        values[valueCount - 1] =
            ApplyNumberOperator(operators[operatorCount], values[valueCount - 1], values[valueCount]);
    };
    std::size_t at = pos;
    for (;;) {
        const ScriptValue* operand = NumberOperand(tokens, at, variables);
        if (!operand || valueCount == kDepth) return false;
        values[valueCount++] = operand->AsNumber();
        ++at;
        const ScriptToken& next = tokens[at];
        if (IsOperand(next.kind)) return false;
        const Op op = OperatorOf(next, true);
        if (op == Op::End) break;
        if (!IsNumberOperator(op)) return false;
        while (operatorCount > 0 && Level(operators[operatorCount - 1]) >= Level(op)) reduce();
        operators[operatorCount++] = op;
        ++at;
    }
    while (operatorCount > 0) reduce();
    result = values[0];
    pos = at;
    return true;
}
}  // namespace

bool CMarquel_Script::EvaluateNumber(const TokenList& tokens, std::size_t& pos, double& result) {
    return EvaluateNumbersOnly(tokens, pos, variables, result);
}

// An expression: operands and operators up to the first token that cannot continue it.
bool CMarquel_Script::EvaluateExpression(const TokenList& tokens, std::size_t& pos, ScriptValue& result) {
    double number = 0;
    if (EvaluateNumbersOnly(tokens, pos, variables, number)) {
        result.SetNumber(number);
        return false;
    }
    return EvaluateAnyExpression(tokens, pos, result);
}

// Kept apart from EvaluateExpression so that the numbers-only way does not pay for setting up its stacks.
bool CMarquel_Script::EvaluateAnyExpression(const TokenList& tokens, std::size_t& pos, ScriptValue& result) {
    const int column = tokens[pos].column;
    OperatorStack operators;
    operators.Push(Op::End);
    ValueStack values;
    bool afterOperand = false;
    for (;;) {
        const ScriptToken& token = tokens[pos];
        if (IsOperand(token.kind)) {
            // The slot may hold what an earlier operand left there; calls and macros start from a fresh
            // value.
            ScriptValue& value = values.Push();
            bool failed = false;
            switch (token.kind) {
                case TokenKind::Literal:
                    value = token.value;
                    ++pos;
                    break;
                case TokenKind::Variable:
                    failed = ReadVariable(tokens, pos, value);
                    break;
                case TokenKind::Builtin:
                    value.SetNumber(0);
                    failed = CallBuiltin(tokens, pos, value);
                    break;
                case TokenKind::UserFunction:
                    value.SetNumber(0);
                    failed = CallUserFunction(tokens, pos, value);
                    break;
                default:
                    value.SetNumber(0);
                    failed = EvaluateMacro(tokens, pos, value);
                    break;
            }
            if (failed) return true;
            afterOperand = true;
            continue;
        }
        Op incoming = OperatorOf(token, afterOperand);
        if (incoming != Op::End) ++pos;
        bool applied = false;
        while (!applied) {
            switch (
                kActionTable[static_cast<std::size_t>(operators.Top())][static_cast<std::size_t>(incoming)]) {
                case Action::Shift:
                    operators.Push(incoming);
                    applied = true;
                    break;
                case Action::Reduce: {
                    Op op = operators.Top();
                    operators.Pop();
                    if (!ApplyOperator(op, values)) {
                        ReportError(msg::kBadExpression, column);
                        return true;
                    }
                    break;
                }
                case Action::Close:
                    while (operators.Top() != Op::Open) {
                        if (operators.Top() == Op::End) {
                            ReportError(msg::kUnbalancedBrackets, column);
                            return true;
                        }
                        Op op = operators.Top();
                        operators.Pop();
                        if (!ApplyOperator(op, values)) {
                            ReportError(msg::kBadExpression, column);
                            return true;
                        }
                    }
                    operators.Pop();
                    applied = true;
                    break;
                case Action::Accept:
                    if (values.Size() != 1) {
                        ReportError(msg::kBadExpression, column);
                        return true;
                    }
                    result = std::move(values.Top());
                    return false;
                case Action::ErrorMissingRight:
                    ReportError(msg::kMissingRightBracket, column);
                    return true;
                case Action::ErrorUnbalanced:
                    ReportError(msg::kUnbalancedBrackets, column);
                    return true;
                case Action::ErrorMissingOperator:
                    ReportError(8, column);
                    return true;
            }
        }
        if ((incoming == Op::And || incoming == Op::Or) && !values.Empty()) {
            bool truth = values.Top().IsTrue();
            if ((incoming == Op::Or && truth) || (incoming == Op::And && !truth)) {
                if (!SkipOperand(tokens, pos)) {
                    ReportError(msg::kBadExpression, column);
                    return true;
                }
                values.Top() = Truth(incoming == Op::Or);
                operators.Pop();
            }
        }
        afterOperand = incoming == Op::Close;
    }
}

bool CMarquel_Script::EvaluateCondition(const TokenList& tokens, std::size_t& pos, bool& truth) {
    ScriptValue value;
    if (EvaluateExpression(tokens, pos, value)) return true;
    truth = value.IsTrue();
    return false;
}

}  // namespace tavrix
