// Variables in lines: reading them in expressions, array elements, the declarations Dim, ReDim, Local and
// Global, and the assignment statement.
#include "base/code_page_1252.h"
#include "script/engine.h"
#include "script/macros.h"
#include "script/messages.h"
#include "script/number_expression.h"
#include "script/number_text.h"

namespace tavrix {

namespace {

// ReDim keeps every element whose subscripts are valid in both shapes. Kept elements move, so a reference
// to one of them stays valid.
void KeepElements(ScriptArray& from, ScriptValue& to) {
    const ScriptArray& shape = *to.array();
    if (from.dimensionCount != shape.dimensionCount) return;
    from.ForEachReached([&](std::int64_t position, ScriptValue& element) {
        std::int32_t subscripts[kMaxArrayDimensions] = {};
        std::int64_t rest = position;
        bool fits = true;
        for (int i = from.dimensionCount - 1; i >= 0; --i) {
            std::int32_t size = from.sizes[static_cast<std::size_t>(i)];
            subscripts[i] = static_cast<std::int32_t>(rest % size);
            rest /= size;
            fits = fits && subscripts[i] < shape.sizes[static_cast<std::size_t>(i)];
        }
        if (fits) to.Element(shape.Position(subscripts)) = std::move(element);
    });
}

}  // namespace

// Subscripts: [expr] repeated after an array variable.
bool CMarquel_Script::ResolveElement(const TokenList& tokens, std::size_t& pos, ScriptValue& array,
                                     ScriptValue*& element, std::int64_t* position) {
    const int variableColumn = tokens[pos == 0 ? 0 : pos - 1].column;
    std::int32_t subscripts[kMaxArrayDimensions] = {};
    int count = 0;
    while (tokens[pos].Is(TokenKind::LeftBracket)) {
        ++pos;
        const std::size_t first = pos;
        std::int32_t subscript = 0;
        double number = 0;
        if (numbers::EvaluateNumbersOnly(tokens, pos, variables, number)) {
            subscript = TruncateToInt32(number);
        } else {
            ScriptValue value;
            if (EvaluateAnyExpression(tokens, pos, value)) return true;
            subscript = value.AsInteger();
        }
        if (subscript < 0) {
            ReportError(msg::kBadSubscriptFormat, tokens[first].column);
            return true;
        }
        if (!tokens[pos].Is(TokenKind::RightBracket)) {
            ReportError(msg::kBadSubscriptFormat, tokens[pos == 0 ? 0 : pos - 1].column);
            return true;
        }
        ++pos;
        if (count < kMaxArrayDimensions) subscripts[count] = subscript;
        ++count;
    }
    const ScriptArray* shape = array.array();
    bool valid = shape && count == shape->dimensionCount;
    for (int i = 0; valid && i < count; ++i)
        valid = subscripts[i] < shape->sizes[static_cast<std::size_t>(i)];
    if (!valid) {
        ReportError(msg::kBadSubscripts, variableColumn);
        return true;
    }
    std::int64_t at = shape->Position(subscripts);
    if (position) *position = at;
    element = &array.Element(at);
    return false;
}

// $name, $name[...] inside an expression.
bool CMarquel_Script::ReadVariable(const TokenList& tokens, std::size_t& pos, ScriptValue& result) {
    const ScriptToken& token = tokens[pos];
    ScriptValue* slot = variables.LookupVariable(token);
    if (!slot) {
        ReportError(msg::kUndeclared, token.column);
        return true;
    }
    ++pos;
    if (slot->IsArray()) {
        if (!tokens[pos].Is(TokenKind::LeftBracket)) {
            result = *slot;
            return false;
        }
        ScriptValue* element = nullptr;
        if (ResolveElement(tokens, pos, *slot, element)) return true;
        result = *element;
        return false;
    }
    if (tokens[pos].Is(TokenKind::LeftBracket)) {
        ReportError(msg::kNotAnArray, tokens[pos].column);
        return true;
    }
    result = *slot;
    return false;
}

// Dim|ReDim|Local|Global $a [= expr] | $a[n]..., more after commas.
bool CMarquel_Script::Declaration(const TokenList& tokens, Keyword keyword) {
    const VariableMode mode = keyword == Keyword::Local    ? VariableMode::Local
                              : keyword == Keyword::Global ? VariableMode::Global
                                                           : VariableMode::Dim;
    std::size_t pos = 1;
    for (;;) {
        const ScriptToken& variable = tokens[pos];
        if (!variable.Is(TokenKind::Variable)) {
            ReportError(msg::kNoDeclaredVariable, tokens[pos - 1].column);
            return true;
        }
        const std::string name = variable.name();
        ScriptValue* slot = variables.LookupVariable(name, mode);
        if (!slot) {
            variables.CreateVariable(name, ScriptValue::Text(""), mode);
            slot = variables.LookupVariable(name, mode);
        }
        ++pos;
        if (tokens[pos].Is(TokenKind::LeftBracket)) {
            std::int32_t sizes[kMaxArrayDimensions] = {};
            int count = 0;
            while (tokens[pos].Is(TokenKind::LeftBracket)) {
                if (count == kMaxArrayDimensions) {
                    ReportError(msg::kTooManyDimensions, tokens[pos].column);
                    return true;
                }
                ++pos;
                const std::size_t first = pos;
                ScriptValue size;
                if (EvaluateExpression(tokens, pos, size) || size.AsInteger() <= 0) {
                    ReportError(msg::kBadSubscriptFormat, tokens[first].column);
                    return true;
                }
                if (!tokens[pos].Is(TokenKind::RightBracket)) {
                    ReportError(msg::kBadSubscriptFormat, tokens[first].column);
                    return true;
                }
                ++pos;
                sizes[count++] = size.AsInteger();
            }
            std::int64_t elements = 1;
            for (int i = 0; i < count && elements <= kMaxArrayElements; ++i) elements *= sizes[i];
            if (elements > kMaxArrayElements) {
                ReportError(msg::kArrayTooLarge, variable.column);
                return true;
            }
            ScriptValue array;
            array.MakeArray(count, sizes);
            if (keyword == Keyword::ReDim && slot->IsArray()) {
                // The old array is ours to take apart: it is replaced below.
                ScriptValue old = std::move(*slot);
                KeepElements(*old.array(), array);
            }
            *slot = std::move(array);
        } else if (tokens[pos].Is(TokenKind::Equal)) {
            ++pos;
            const std::size_t first = pos;
            ScriptValue value;
            if (EvaluateExpression(tokens, pos, value)) {
                ReportError(msg::kBadExpression, tokens[first].column);
                return true;
            }
            *slot = std::move(value);
        }
        if (tokens[pos].Is(TokenKind::EndOfLine)) return false;
        if (!tokens[pos].Is(TokenKind::Comma)) {
            ReportError(msg::kBadSubscriptFormat, tokens[pos].column);
            return true;
        }
        ++pos;
    }
}

// $s = $s & a [& b ...] with $s a String and every operand a literal, a known macro or another declared
// scalar variable: nothing there can fail or read $s, so the operands are appended where $s is instead of
// copying $s (which makes building a text one piece at a time quadratic). False when the line is not of that
// form; nothing has happened then.
bool CMarquel_Script::AppendInPlace(const TokenList& tokens, std::size_t pos, ScriptValue& target) {
    if (!target.IsString() || !tokens[pos].Is(TokenKind::Variable) ||
        variables.LookupVariable(tokens[pos]) != &target)
        return false;
    std::size_t end = pos + 1;
    do {
        if (!tokens[end].Is(TokenKind::Concat)) return false;
        const ScriptToken& operand = tokens[end + 1];
        if (operand.Is(TokenKind::Variable)) {
            const ScriptValue* value = variables.LookupVariable(operand);
            if (!value || value == &target || !value->IsScalar() ||
                tokens[end + 2].Is(TokenKind::LeftBracket))
                return false;
        } else if (operand.Is(TokenKind::Macro)) {
            if (FindMacro(UpperCase1252(operand.name())) < 0) return false;
        } else if (!operand.Is(TokenKind::Literal)) {
            return false;
        }
        end += 2;
    } while (!tokens[end].Is(TokenKind::EndOfLine));
    for (std::size_t at = pos + 2; at < end; at += 2) {
        const ScriptToken& operand = tokens[at];
        if (operand.Is(TokenKind::Literal)) {
            target.AppendText(operand.value);
        } else if (operand.Is(TokenKind::Variable)) {
            target.AppendText(*variables.LookupVariable(operand));
        } else {
            ScriptValue value;
            std::size_t macroPos = at;
            EvaluateMacro(tokens, macroPos, value);
            if (value.IsScalar()) target.AppendText(value);
        }
    }
    return true;
}

// $a = expr, $a[i]... = expr.
bool CMarquel_Script::Assignment(const TokenList& tokens) {
    const ScriptToken& variable = tokens[0];
    ScriptValue* slot = variables.LookupVariable(variable);
    if (!slot) {
        const std::string name = variable.name();
        if (options.mustDeclareVars) {
            ReportError(msg::kUndeclared, variable.column);
            return true;
        }
        if (tokens[1].Is(TokenKind::LeftBracket)) {
            ReportError(msg::kDimBeforeAssign, tokens[1].column);
            return true;
        }
        variables.CreateVariable(name, ScriptValue::Text(""), VariableMode::Dim);
        slot = variables.LookupVariable(name);
    }
    std::size_t pos = 1;
    std::optional<std::int64_t> elementPosition;
    if (slot->IsArray() && tokens[pos].Is(TokenKind::LeftBracket)) {
        ScriptValue* element = nullptr;
        std::int64_t at = 0;
        if (ResolveElement(tokens, pos, *slot, element, &at)) return true;
        elementPosition = at;
    }
    if (!tokens[pos].Is(TokenKind::Equal)) {
        ReportError(msg::kExpectedAssign, tokens[pos].column);
        return true;
    }
    ++pos;
    // A Number result goes straight into its place: no value is made, moved and destroyed.
    double number = 0;
    std::size_t end = pos;
    if (numbers::EvaluateNumbersOnly(tokens, end, variables, number) &&
        tokens[end].Is(TokenKind::EndOfLine)) {
        (elementPosition ? slot->Element(*elementPosition) : *slot).SetNumber(number);
        return false;
    }
    if (!elementPosition && slot->IsString() && AppendInPlace(tokens, pos, *slot)) return false;
    ScriptValue value;
    if (EvaluateAnyExpression(tokens, pos, value)) return true;
    if (!tokens[pos].Is(TokenKind::EndOfLine)) {
        ReportError(msg::kTextAfterStatement, tokens[pos].column);
        return true;
    }
    if (!elementPosition) {
        // A Number result, as a call's mostly is, is set without moving text or elements.
        if (value.IsNumber()) {
            slot->SetNumber(value.AsNumber());
        } else {
            *slot = std::move(value);
        }
        return false;
    }
    // The expression may have changed the array (a function that redimensions it): the element is found
    // again, and an element that no longer exists is an error instead of a write to freed memory.
    if (!slot->IsArray() || *elementPosition >= slot->array()->elementCount) {
        ReportError(msg::kBadSubscripts, variable.column);
        return true;
    }
    slot->Element(*elementPosition) = std::move(value);
    return false;
}

}  // namespace tavrix
