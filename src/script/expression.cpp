#include <algorithm>

#include "script/engine.h"
#include "script/expression_table.h"
#include "script/inline_stack.h"
#include "script/messages.h"
#include "script/number_expression.h"
#include "script/number_text.h"

namespace tavrix {

namespace {

using numbers::EvaluateNumbersOnly;
using numbers::KeptShape;
using numbers::kNumberDepth;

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

// The binary operators whose result on two Numbers is a plain double operation.
bool IsNumberOperator(Op op) {
    const int level = Level(op);
    return (level == 2 && op != Op::StrictEqual) || level == 4 || level == 5;
}

// How deep subscripts may nest inside a numbers-only expression.
constexpr int kSubscriptDepth = 4;

NumberShape ShapeOf(const TokenList& tokens, std::size_t pos, int depth);

// `shape` with its verdict, decided by the token at `deciding` from `pos`.
NumberShape Decided(NumberShape& shape, const TokenList& tokens, std::size_t pos,
                    NumberShape::Verdict verdict, std::size_t deciding) {
    shape.verdict = verdict;
    shape.decidingOffset = static_cast<std::uint8_t>(deciding);
    shape.deciding = &tokens[pos + deciding];
    return shape;
}

// The shape of an expression that opens with a call: LoneCall when the call is all of it.
NumberShape CallShape(const TokenList& tokens, std::size_t pos) {
    NumberShape shape;
    auto decide = [&](NumberShape::Verdict verdict, std::size_t deciding) {
        return Decided(shape, tokens, pos, verdict, deciding);
    };
    if (!tokens[pos + 1].Is(TokenKind::LeftParen)) return decide(NumberShape::Verdict::Other, 1);
    std::size_t close = pos + 1;
    const bool closed = ToClosingBracket(tokens, close);
    // Offsets must fit the shape's byte.
    const std::size_t offset = std::min<std::size_t>(close - pos, 0xFE);
    if (!closed || offset == 0xFE) return decide(NumberShape::Verdict::Other, offset);
    const ScriptToken& next = tokens[pos + offset + 1];
    if (IsOperand(next.kind) || OperatorOf(next, true) != Op::End)
        return decide(NumberShape::Verdict::Other, offset + 1);
    return decide(NumberShape::Verdict::LoneCall, offset + 1);
}

// Whether the expression at `pos` is Number literals, plain variables and array elements with such
// subscripts, joined by the number operators, up to kNumberDepth operands; if so, its operands and operators
// in postfix order, which applies them as precedence and left-to-right order say.
NumberShape ShapeOf(const TokenList& tokens, std::size_t pos, int depth) {
    if (tokens[pos].Is(TokenKind::Builtin) || tokens[pos].Is(TokenKind::UserFunction))
        return CallShape(tokens, pos);
    NumberShape shape;
    std::uint8_t operators[kNumberDepth];
    std::size_t operatorCount = 0;
    std::size_t operandCount = 0;
    std::size_t offset = 0;
    auto decide = [&](NumberShape::Verdict verdict, std::size_t deciding) {
        return Decided(shape, tokens, pos, verdict, deciding);
    };
    auto step = [&](std::uint8_t code) { shape.steps[shape.stepCount++] = code; };
    for (;;) {
        if (offset >= NumberShape::kElement) return decide(NumberShape::Verdict::Other, offset);
        const ScriptToken& token = tokens[pos + offset];
        std::uint8_t code = static_cast<std::uint8_t>(offset);
        ++offset;
        if (token.kind == TokenKind::Variable) {
            // Each subscript is a numbers-only expression of its own, closed by its bracket.
            while (tokens[pos + offset].Is(TokenKind::LeftBracket)) {
                code |= NumberShape::kElement;
                if (depth == kSubscriptDepth) return decide(NumberShape::Verdict::Other, offset);
                const NumberShape& subscript = KeptShape(tokens, pos + offset + 1, depth + 1);
                const std::size_t end = offset + 1 + subscript.decidingOffset;
                if (end >= 0xFF) return decide(NumberShape::Verdict::Other, offset);
                if (subscript.verdict != NumberShape::Verdict::Numbers ||
                    !tokens[pos + end].Is(TokenKind::RightBracket))
                    return decide(NumberShape::Verdict::Other, end);
                offset = end + 1;
            }
        } else if (token.kind != TokenKind::Literal || !token.value.IsNumber()) {
            return decide(NumberShape::Verdict::Other, offset - 1);
        }
        if (operandCount == kNumberDepth) return decide(NumberShape::Verdict::Other, offset - 1);
        ++operandCount;
        step(code);
        const ScriptToken& next = tokens[pos + offset];
        if (IsOperand(next.kind)) return decide(NumberShape::Verdict::Other, offset);
        const Op op = OperatorOf(next, true);
        if (op == Op::End) break;
        if (!IsNumberOperator(op)) return decide(NumberShape::Verdict::Other, offset);
        while (operatorCount > 0 && Level(static_cast<Op>(operators[operatorCount - 1])) >= Level(op))
            step(NumberShape::kOperator + operators[--operatorCount]);
        operators[operatorCount++] = static_cast<std::uint8_t>(op);
        ++offset;
    }
    while (operatorCount > 0) step(NumberShape::kOperator + operators[--operatorCount]);
    return decide(NumberShape::Verdict::Numbers, offset);
}

// A subscript's expression, worked out by a call of its own: the element reader it serves is reached from the
// inline numbers-only way, which cannot inline itself.
bool EvaluateNumbersOnlyAt(const TokenList& tokens, std::size_t& pos, VariableTable& variables,
                           double& result) {
    return EvaluateNumbersOnly(tokens, pos, variables, result);
}
}  // namespace

namespace numbers {

// The shape of the expression at `pos`, kept in its first token while the token that decided it is still
// read there.
const NumberShape& RefreshShape(const TokenList& tokens, std::size_t pos, int depth) {
    NumberShape& shape = tokens[pos].shape;
    shape = ShapeOf(tokens, pos, depth);
    return shape;
}

// An element read as an operand, its subscripts at `pos` (on the first [) known to be numbers-only: false for
// anything the full evaluator must handle or report (a subscript that is not a Number, out of range, too
// many or too few, an element that is not a Number). An element never reached reads as 0.
bool ReadNumberElement(const TokenList& tokens, std::size_t pos, const ScriptValue& variable,
                       VariableTable& variables, double& result) {
    const ScriptArray* array = variable.array();
    if (!array) return false;
    std::int32_t subscripts[kMaxArrayDimensions] = {};
    int count = 0;
    while (tokens[pos].Is(TokenKind::LeftBracket)) {
        ++pos;
        double number = 0;
        if (!EvaluateNumbersOnlyAt(tokens, pos, variables, number)) return false;
        ++pos;
        const std::int32_t subscript = TruncateToInt32(number);
        if (count == array->dimensionCount || subscript < 0 ||
            subscript >= array->sizes[static_cast<std::size_t>(count)])
            return false;
        subscripts[count++] = subscript;
    }
    if (count != array->dimensionCount) return false;
    const ScriptValue* element = array->Find(array->Position(subscripts));
    if (!element) {
        result = 0;
        return true;
    }
    if (!element->IsNumber()) return false;
    result = element->AsNumber();
    return true;
}

// The steps of a longer numbers-only expression, on a stack of doubles.
bool EvaluateNumberSteps(const TokenList& tokens, std::size_t& pos, const NumberShape& shape,
                         VariableTable& variables, double& result) {
    double values[kNumberDepth];
    std::size_t count = 0;
    for (std::size_t i = 0; i < shape.stepCount; ++i) {
        const std::uint8_t code = shape.steps[i];
        if (code < NumberShape::kOperator) {
            if (!ReadOperand(tokens, pos, code, variables, values[count])) return false;
            ++count;
        } else {
            --count;
            values[count - 1] = ApplyNumberOperator(static_cast<Op>(code - NumberShape::kOperator),
                                                    values[count - 1], values[count]);
        }
    }
    result = values[0];
    pos += shape.decidingOffset;
    return true;
}

}  // namespace numbers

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
    // A call and nothing more, as most assignments of a result are, is its own value: the stacks below
    // would only take it in and hand it back.
    if (KeptShape(tokens, pos, 0).verdict == NumberShape::Verdict::LoneCall) {
        result.SetNumber(0);
        return tokens[pos].Is(TokenKind::Builtin) ? CallBuiltin(tokens, pos, result)
                                                  : CallUserFunction(tokens, pos, result);
    }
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
    double number = 0;
    if (EvaluateNumbersOnly(tokens, pos, variables, number)) {
        truth = number != 0;
        return false;
    }
    ScriptValue value;
    if (EvaluateAnyExpression(tokens, pos, value)) return true;
    truth = value.IsTrue();
    return false;
}

}  // namespace tavrix
