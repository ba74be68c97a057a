// Calls in lines: built-in functions through the registry, and user functions defined with Func.
#include <array>

#include "script/engine.h"
#include "script/messages.h"

namespace tavrix {

// NAME(arg, ...): always with brackets.
bool CMarquel_Script::CallBuiltin(const TokenList& tokens, std::size_t& pos, ScriptValue& result) {
    const int index = tokens[pos].index();
    const BuiltinEntry& entry = kBuiltinTable[index];
    const int nameColumn = tokens[pos].column;
    ++pos;
    if (!tokens[pos].Is(TokenKind::LeftParen)) {
        ReportError(msg::kBadCall, nameColumn);
        return true;
    }
    const std::size_t open = pos;
    if (!ToCallClosingBracket(tokens, pos)) {
        ReportError(msg::kBadCall, tokens[pos == 0 ? 0 : pos - 1].column);
        return true;
    }
    // The arguments as a view ending in an end-of-line at the name's column.
    CallFrames::Lease frame = callFrames_.Take();
    const TokenList& inner = frame->arguments;
    frame->arguments.Bracket(tokens, open + 1, pos++, nameColumn);
    ArgumentList arguments;
    std::size_t at = 0;
    while (!inner[at].Is(TokenKind::EndOfLine)) {
        if (EvaluateExpression(inner, at, arguments.AppendSlot())) return true;
        if (inner[at].Is(TokenKind::Comma)) ++at;
    }
    if (arguments.Count() < entry.minArgs || arguments.Count() > entry.maxArgs) {
        ReportError(msg::kWrongArgCount, nameColumn);
        return true;
    }
    BuiltinHandler handler = handlers_[static_cast<std::size_t>(index)];
    if (!handler) {
        ReportErrorDetail(msg::kUnknownFunction,
                          std::string(entry.name) + " is not available in this version of the program.");
        return true;
    }
    result.SetInteger(1);
    errorCode = 0;
    return handler(*this, arguments, result) != kBuiltinOk;
}

// NAME(arg, ...) of a function defined with Func; BYREF parameters take variables or array elements.
bool CMarquel_Script::CallUserFunction(const TokenList& tokens, std::size_t& pos, ScriptValue& result) {
    const ScriptToken& nameToken = tokens[pos];
    const int nameColumn = nameToken.column;
    const UserFunction* found = FindUserFunction(nameToken);
    if (!found) {
        ReportError(msg::kUnknownFunction, nameColumn);
        return true;
    }
    ++pos;
    if (!tokens[pos].Is(TokenKind::LeftParen)) {
        ReportError(msg::kBadCall, nameColumn);
        return true;
    }
    const std::size_t open = pos;
    if (!ToCallClosingBracket(tokens, pos)) {
        ReportError(msg::kBadCall, nameColumn);
        return true;
    }
    const std::size_t close = pos++;
    if (BoundAsPlainArguments(tokens, open, close, *found)) return RunFunction(*found, result);
    // The frame keeps what the arguments hold alive until the function returns.
    CallFrames::Lease frame = callFrames_.Take();
    if (BindArguments(tokens, open, close, nameColumn, *found, *frame)) return true;
    return RunFunction(*found, result);
}

// Whether the arguments were each one variable or literal, for parameters that all take values, and have
// been bound: read in the caller's scope and set as the parameters of a new scope, with no view, expression
// or value in between. False, with nothing done, for any other call, and for one whose variable is
// undeclared: the general way reports that.
bool CMarquel_Script::BoundAsPlainArguments(const TokenList& tokens, std::size_t open, std::size_t close,
                                            const UserFunction& function) {
    constexpr std::size_t kMost = 8;
    const std::vector<FunctionParameter>& parameters = function.parameters;
    const std::size_t count = parameters.size();
    if (count > kMost || close - open != (count == 0 ? 1 : 2 * count)) return false;
    std::array<const ScriptValue*, kMost> values;  // the first `count` are set before they are read
    for (std::size_t i = 0; i < count; ++i) {
        if (parameters[i].byRef) return false;
        const ScriptToken& argument = tokens[open + 1 + 2 * i];
        if (argument.Is(TokenKind::Literal)) {
            values[i] = &argument.value;
        } else if (!argument.Is(TokenKind::Variable) || !(values[i] = variables.LookupVariable(argument))) {
            return false;
        }
        if (i + 1 < count && !tokens[open + 2 + 2 * i].Is(TokenKind::Comma)) return false;
    }
    variables.PushScope();
    VariableScope& scope = variables.Innermost();
    for (std::size_t i = 0; i < count; ++i) scope.SetParameter(*parameters[i].name, *values[i]);
    return true;
}

// The arguments of any call, bound in the frame and then set as the parameters of a new scope.
bool CMarquel_Script::BindArguments(const TokenList& tokens, std::size_t open, std::size_t close,
                                    int nameColumn, const UserFunction& function, CallFrame& frame) {
    const TokenList& arguments = frame.arguments;
    frame.arguments.Bracket(tokens, open + 1, close, nameColumn);
    const std::vector<FunctionParameter>& parameters = function.parameters;
    std::size_t at = 0;
    for (const FunctionParameter& parameter : parameters) {
        if (arguments[at].Is(TokenKind::EndOfLine)) {
            ReportError(msg::kWrongArgCount, nameColumn);
            return true;
        }
        ParameterBinding& binding = frame.Bind();
        if (parameter.byRef) {
            const ScriptToken& argument = arguments[at];
            if (!argument.Is(TokenKind::Variable)) {
                ReportError(msg::kExpectedVariable, argument.column);
                return true;
            }
            ScriptValue* target = variables.LookupVariable(argument);
            if (!target) {
                ReportError(msg::kUndeclared, argument.column);
                return true;
            }
            ++at;
            if (target->IsArray() && arguments[at].Is(TokenKind::LeftBracket)) {
                // The function may ReDim or replace the array; the element it was given must stay alive
                // until the call returns, even if what it writes there no longer reaches the array.
                binding.elementsKeptAlive = target->SharedArray();
                if (ResolveElement(arguments, at, *target, target)) return true;
            }
            if (!arguments[at].Is(TokenKind::Comma) && !arguments[at].Is(TokenKind::EndOfLine)) {
                ReportError(msg::kExpectedVariable, arguments[at].column);
                return true;
            }
            binding.value = ScriptValue::ReferenceTo(target);
        } else if (EvaluateExpression(arguments, at, binding.value)) {
            return true;
        }
        if (arguments[at].Is(TokenKind::Comma)) ++at;
    }
    if (!arguments[at].Is(TokenKind::EndOfLine)) {
        ReportError(msg::kWrongArgCount, arguments[at].column);
        return true;
    }
    variables.PushScope();
    VariableScope& scope = variables.Innermost();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        ScriptValue& value = frame.bindings[i].value;
        if (parameters[i].byRef) {
            scope.SetAlias(*parameters[i].name, value.target());
        } else {
            scope.SetParameter(*parameters[i].name, std::move(value));
        }
    }
    return false;
}

// The body of a function whose parameters are set, in the scope pushed for them.
bool CMarquel_Script::RunFunction(const UserFunction& function, ScriptValue& result) {
    waitResult.SetInteger(0);
    bool failed = RunNested(function.funcLine + 1, false, false);
    result = waitResult;
    variables.PopScope();
    return failed;
}

}  // namespace tavrix
