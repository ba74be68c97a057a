// The keyword statements: blocks found by scanning forward for their partner line, loop exits, Return,
// Exit, labels and jumps.
#include "script/engine.h"
#include "script/messages.h"
#include "script/number_expression.h"

namespace tavrix {

bool CMarquel_Script::KeywordStatement(const TokenList& tokens, int& nextLine) {
    const Keyword keyword = tokens[0].keyword();
    switch (keyword) {
        case Keyword::If:
            return IfStatement(tokens, nextLine);
        case Keyword::Else:
        case Keyword::ElseIf:
            return EndOfBranch(ifStack, msg::kElseWithoutIf, nextLine);
        case Keyword::EndIf:
            return CloseBlock(tokens, ifStack);
        case Keyword::While:
            return WhileStatement(tokens, nextLine);
        case Keyword::Wend:
            return WendStatement(tokens, nextLine);
        case Keyword::Do:
            return DoStatement(tokens);
        case Keyword::Until:
            return UntilStatement(tokens, nextLine);
        case Keyword::For:
            return ForStatement(tokens, nextLine);
        case Keyword::Next:
            return NextStatement(tokens, nextLine);
        case Keyword::ExitLoop:
            return ExitLoopStatement(tokens, nextLine);
        case Keyword::ContinueLoop:
            return ContinueLoopStatement(tokens, nextLine);
        case Keyword::Select:
            return SelectStatement(tokens, nextLine);
        case Keyword::Case:
            return EndOfBranch(selectStack, msg::kCaseWithoutSelect, nextLine);
        case Keyword::EndSelect:
            return CloseBlock(tokens, selectStack);
        case Keyword::Dim:
        case Keyword::ReDim:
        case Keyword::Local:
        case Keyword::Global:
            return Declaration(tokens, keyword);
        case Keyword::Func:
            // A definition reached by falling through: its body is skipped.
            if (const UserFunction* function = FindUserFunction(tokens[1])) {
                nextLine = function->endFuncLine + 1;
            }
            return false;
        case Keyword::EndFunc:
            returnFlag = true;
            return false;
        case Keyword::Return:
            return ValueStatement(tokens, true);
        case Keyword::Exit:
            return ValueStatement(tokens, false);
        case Keyword::Tag:
            return false;
        case Keyword::Goto:
            return GotoStatement(nextLine);
        default:
            ReportError(msg::kBadLineKeyword);
            return true;
    }
}

// Else, ElseIf or Case reached at the end of the branch that ran: on to the block's closing line.
bool CMarquel_Script::EndOfBranch(const BlockStack& stack, int message, int& nextLine) {
    if (stack.empty()) {
        ReportError(message);
        return true;
    }
    nextLine = stack.back().endLine;
    return false;
}

// EndIf, EndSelect.
bool CMarquel_Script::CloseBlock(const TokenList& tokens, BlockStack& stack) {
    if (ExpectEnd(tokens, 1)) return true;
    if (!stack.empty()) stack.pop_back();
    return false;
}

// Return [expr] and Exit [expr].
bool CMarquel_Script::ValueStatement(const TokenList& tokens, bool intoWaitResult) {
    bool failed = false;
    std::size_t pos = 1;
    double number = 0;
    if (numbers::EvaluateNumbersOnly(tokens, pos, variables, number) &&
        tokens[pos].Is(TokenKind::EndOfLine)) {
        if (intoWaitResult) waitResult.SetNumber(number);
    } else if (!tokens[1].Is(TokenKind::EndOfLine)) {
        pos = 1;
        ScriptValue value;
        failed = EvaluateAnyExpression(tokens, pos, value) || ExpectEnd(tokens, pos);
        if (!failed && intoWaitResult) waitResult = std::move(value);
    }
    if (intoWaitResult) {
        returnFlag = true;
    } else {
        state = EngineState::Stopping;
    }
    return failed;
}

int CMarquel_Script::ScanBlockEnd(int fromLine, Keyword open, Keyword close) {
    std::unique_ptr<TokenList> scratch;
    int depth = 0;
    for (int line = fromLine + 1; line <= script.LineCount(); ++line) {
        const TokenList* tokens = nullptr;
        if (LineTokens(line, tokens, scratch)) return 0;
        const ScriptToken& first = (*tokens)[0];
        if (first.IsKeyword(open)) {
            ++depth;
        } else if (first.IsKeyword(close) && depth-- == 0) {
            // The first words of lines never change, so neither does the partner.
            lineCache_.Line(fromLine).partner = line;
            return line;
        }
    }
    return 0;
}

// The block's shape counts nesting on first words only, which never change: it is scanned once. If blocks
// nest through block If lines (Then at the end); Select blocks through Select lines.
const LineRecord* CMarquel_Script::BlockShape(int line, Keyword open) {
    if (lineCache_.Line(line).scanned) return &lineCache_.Line(line);
    const bool isIf = open == Keyword::If;
    std::vector<int> branches;
    int closing = 0;
    int depth = 0;
    std::unique_ptr<TokenList> scratch;
    for (int n = line + 1; n <= script.LineCount() && closing == 0; ++n) {
        const TokenList* tokens = nullptr;
        if (LineTokens(n, tokens, scratch)) return nullptr;
        const ScriptToken& first = (*tokens)[0];
        if (first.IsKeyword(open)) {
            if (!isIf) {
                ++depth;
                continue;
            }
            for (std::size_t i = 1; i + 1 < tokens->Count(); ++i) {
                if ((*tokens)[i].IsKeyword(Keyword::Then) && (*tokens)[i + 1].Is(TokenKind::EndOfLine))
                    ++depth;
            }
        } else if (first.IsKeyword(isIf ? Keyword::EndIf : Keyword::EndSelect)) {
            if (depth-- == 0) closing = n;
        } else if (depth == 0 && (isIf ? first.IsKeyword(Keyword::Else) || first.IsKeyword(Keyword::ElseIf)
                                       : first.IsKeyword(Keyword::Case))) {
            branches.push_back(n);
        }
    }
    LineRecord& record = lineCache_.Line(line);
    record.branches = std::move(branches);
    record.closing = closing;
    record.scanned = true;
    return &record;
}

// If cond Then statement | If cond Then (block up to EndIf, with ElseIf and Else branches).
bool CMarquel_Script::IfStatement(const TokenList& tokens, int& nextLine) {
    std::size_t pos = 1;
    bool truth = false;
    if (EvaluateCondition(tokens, pos, truth)) return true;
    if (!tokens[pos].IsKeyword(Keyword::Then)) {
        ReportError(msg::kIfWithoutThen, tokens[pos].column);
        return true;
    }
    ++pos;
    if (!tokens[pos].Is(TokenKind::EndOfLine)) {
        if (!truth) return false;
        return ExecuteStatement(TokenList::Tail(tokens, pos), nextLine);
    }
    const int ifLine = currentLine;
    int resume = truth ? nextLine : 0;
    int endLine = 0;
    if (ScanIfBlock(truth, resume, endLine)) return true;
    currentLine = ifLine;
    if (endLine == 0) {
        ReportError(msg::kIfWithoutEndIf);
        return true;
    }
    ifStack.Push(BlockKind::If, ifLine, endLine);
    nextLine = resume;
    return false;
}

// Walks the branches in order as a scan of the block would meet them: Else and ElseIf lines are checked, and
// ElseIf conditions evaluated until a branch is taken.
bool CMarquel_Script::ScanIfBlock(bool taken, int& resume, int& endLine) {
    const int ifLine = currentLine;
    const LineRecord* shape = BlockShape(ifLine, Keyword::If);
    if (!shape) return true;
    bool seenElse = false;
    std::unique_ptr<TokenList> scratch;
    for (int line : shape->branches) {
        currentLine = line;
        const TokenList* branch = nullptr;
        if (LineTokens(line, branch, scratch)) return true;
        const TokenList& tokens = *branch;
        if (seenElse) {
            ReportError(msg::kTooManyElse);
            return true;
        }
        if (tokens[0].IsKeyword(Keyword::Else)) {
            seenElse = true;
            if (ExpectEnd(tokens, 1)) return true;
            if (!taken) resume = line + 1;
        } else if (!taken) {
            std::size_t pos = 1;
            bool truth = false;
            if (EvaluateCondition(tokens, pos, truth)) return true;
            if (!tokens[pos].IsKeyword(Keyword::Then)) {
                ReportError(msg::kIfWithoutThen, tokens[pos].column);
                return true;
            }
            if (truth) {
                taken = true;
                resume = line + 1;
            }
        }
        currentLine = ifLine;
    }
    if (shape->closing != 0) {
        endLine = shape->closing;
        if (!taken && !seenElse) resume = endLine;
    }
    return false;
}

// A closing loop line belongs to the innermost loop only when that loop is of its kind and was entered at
// this nesting depth (not by a caller of the running function).
bool CMarquel_Script::ExpectLoop(BlockKind kind, int message) {
    if (!loopStack.empty() && loopStack.back().kind == kind && loopStack.back().nestingDepth == nestingDepth)
        return false;
    ReportError(message);
    return true;
}

// While cond ... Wend.
bool CMarquel_Script::WhileStatement(const TokenList& tokens, int& nextLine) {
    std::size_t pos = 1;
    bool truth = false;
    if (EvaluateCondition(tokens, pos, truth) || ExpectEnd(tokens, pos)) return true;
    int wendLine = FindBlockEnd(currentLine, Keyword::While, Keyword::Wend);
    if (wendLine == 0) {
        ReportError(msg::kWhileWithoutWend);
        return true;
    }
    if (truth) {
        PushLoop(BlockKind::While, currentLine, wendLine);
    } else {
        nextLine = wendLine + 1;
    }
    return false;
}

bool CMarquel_Script::WendStatement(const TokenList& tokens, int& nextLine) {
    if (ExpectEnd(tokens, 1)) return true;
    if (ExpectLoop(BlockKind::While, msg::kWendWithoutWhile)) return true;
    nextLine = loopStack.back().startLine;
    loopStack.pop_back();
    return false;
}

// Do ... Until cond.
bool CMarquel_Script::DoStatement(const TokenList& tokens) {
    if (ExpectEnd(tokens, 1)) return true;
    int untilLine = FindBlockEnd(currentLine, Keyword::Do, Keyword::Until);
    if (untilLine == 0) {
        ReportError(msg::kDoWithoutUntil);
        return true;
    }
    PushLoop(BlockKind::Do, currentLine, untilLine);
    return false;
}

bool CMarquel_Script::UntilStatement(const TokenList& tokens, int& nextLine) {
    std::size_t pos = 1;
    bool truth = false;
    if (EvaluateCondition(tokens, pos, truth) || ExpectEnd(tokens, pos)) return true;
    if (ExpectLoop(BlockKind::Do, msg::kUntilWithoutDo)) return true;
    if (truth) {
        loopStack.pop_back();
    } else {
        nextLine = loopStack.back().startLine + 1;
    }
    return false;
}

namespace {

// Whether a For loop runs (again): up to the end value with a step of 0 or more, down to it otherwise.
bool ForContinues(const ScriptValue& variable, const ScriptValue& endValue, const ScriptValue& step) {
    const ScriptValue zero = ScriptValue::Integer(0);
    if (Greater(step, zero) || Equal(step, zero))
        return Less(variable, endValue) || Equal(variable, endValue);
    return Greater(variable, endValue) || Equal(variable, endValue);
}

}  // namespace

// For $v = start To end [Step step] ... Next.
bool CMarquel_Script::ForStatement(const TokenList& tokens, int& nextLine) {
    const ScriptToken& variable = tokens[1];
    if (!variable.Is(TokenKind::Variable)) {
        ReportError(msg::kBadFor, variable.column);
        return true;
    }
    ScriptValue* slot = variables.LookupVariable(variable);
    if (!slot) {
        if (options.mustDeclareVars) {
            ReportError(msg::kUndeclared, variable.column);
            return true;
        }
        variables.CreateVariable(variable.name(), ScriptValue::Integer(0), VariableMode::Dim);
        slot = variables.LookupVariable(variable.name());
    }
    if (!tokens[2].Is(TokenKind::Equal)) {
        ReportError(msg::kBadFor, tokens[2].column);
        return true;
    }
    std::size_t pos = 3;
    ScriptValue start;
    if (EvaluateExpression(tokens, pos, start)) return true;
    *slot = std::move(start);
    if (!tokens[pos].IsKeyword(Keyword::To)) {
        ReportError(msg::kBadFor, tokens[pos].column);
        return true;
    }
    ++pos;
    BlockEntry entry;
    if (EvaluateExpression(tokens, pos, entry.endValue)) return true;
    entry.stepValue = ScriptValue::Integer(1);
    if (tokens[pos].IsKeyword(Keyword::Step)) {
        ++pos;
        if (EvaluateExpression(tokens, pos, entry.stepValue)) return true;
    }
    if (ExpectEnd(tokens, pos)) return true;
    int nextForLine = FindBlockEnd(currentLine, Keyword::For, Keyword::Next);
    if (nextForLine == 0) {
        ReportError(msg::kForWithoutNext);
        return true;
    }
    // The start value may have been computed by a function that changed the variable table.
    slot = variables.LookupVariable(variable);
    if (!slot || !ForContinues(*slot, entry.endValue, entry.stepValue)) {
        nextLine = nextForLine + 1;
        return false;
    }
    BlockEntry& loop = PushLoop(BlockKind::For, currentLine, nextForLine);
    loop.endValue = std::move(entry.endValue);
    loop.stepValue = std::move(entry.stepValue);
    return false;
}

bool CMarquel_Script::NextStatement(const TokenList& tokens, int& nextLine) {
    if (ExpectEnd(tokens, 1)) return true;
    if (ExpectLoop(BlockKind::For, msg::kNextWithoutFor)) return true;
    // The entry stays in its place while the loop goes on; nothing here runs script code that could push.
    const BlockEntry& entry = loopStack.back();
    std::unique_ptr<TokenList> scratch;
    const TokenList* header = nullptr;
    if (LineTokens(entry.startLine, header, scratch)) {
        loopStack.pop_back();
        return true;
    }
    ScriptValue* variable = variables.LookupVariable((*header)[1]);
    if (!variable) {
        loopStack.pop_back();
        ReportError(msg::kUndeclared);
        return true;
    }
    Add(*variable, entry.stepValue);
    if (ForContinues(*variable, entry.endValue, entry.stepValue)) {
        nextLine = entry.startLine + 1;
    } else {
        loopStack.pop_back();
    }
    return false;
}

// ExitLoop [levels]: 0 leaves every loop of the running function.
bool CMarquel_Script::ExitLoopStatement(const TokenList& tokens, int& nextLine) {
    int levels = 1;
    if (!tokens[1].Is(TokenKind::EndOfLine)) {
        std::size_t pos = 1;
        ScriptValue value;
        if (EvaluateExpression(tokens, pos, value) || ExpectEnd(tokens, pos)) return true;
        levels = value.AsInteger();
    }
    if (levels < 0) return false;
    int left = 0;
    while ((levels == 0 || left < levels) && !loopStack.empty() &&
           loopStack.back().nestingDepth == nestingDepth) {
        const BlockEntry& entry = loopStack.back();
        nextLine = entry.endLine + 1;
        if (ifStack.size() > entry.ifStackSize) ifStack.resize(entry.ifStackSize);
        if (selectStack.size() > entry.selectStackSize) selectStack.resize(entry.selectStackSize);
        loopStack.pop_back();
        ++left;
    }
    if (levels != 0 && left < levels) {
        ReportError(msg::kLoopExitOutsideLoop);
        return true;
    }
    return false;
}

bool CMarquel_Script::ContinueLoopStatement(const TokenList& tokens, int& nextLine) {
    if (loopStack.empty() || loopStack.back().nestingDepth != nestingDepth) {
        ReportError(msg::kLoopExitOutsideLoop);
        return true;
    }
    if (ExpectEnd(tokens, 1)) return true;
    const BlockEntry& entry = loopStack.back();
    nextLine = entry.endLine;
    if (ifStack.size() > entry.ifStackSize) ifStack.resize(entry.ifStackSize);
    if (selectStack.size() > entry.selectStackSize) selectStack.resize(entry.selectStackSize);
    return false;
}

// Select, then Case cond | Case Else lines, EndSelect.
bool CMarquel_Script::SelectStatement(const TokenList& tokens, int& nextLine) {
    if (ExpectEnd(tokens, 1)) return true;
    const int selectLine = currentLine;
    const LineRecord* shape = BlockShape(selectLine, Keyword::Select);
    if (!shape) return true;
    bool found = false;
    int resume = 0;
    std::unique_ptr<TokenList> scratch;
    for (std::size_t i = 0; i < shape->branches.size() && !found; ++i) {
        const int n = shape->branches[i];
        currentLine = n;
        const TokenList* caseLine = nullptr;
        if (LineTokens(n, caseLine, scratch)) return true;
        const TokenList& line = *caseLine;
        std::size_t pos = 1;
        bool truth = true;
        if (line[1].IsKeyword(Keyword::Else)) {
            pos = 2;
        } else if (EvaluateCondition(line, pos, truth)) {
            return true;
        }
        if (ExpectEnd(line, pos)) return true;
        if (truth) {
            found = true;
            resume = n + 1;
        }
    }
    currentLine = selectLine;
    const int endLine = shape->closing;
    if (endLine == 0 || shape->branches.empty()) {
        ReportError(msg::kBadSelect);
        return true;
    }
    selectStack.Push(BlockKind::Select, selectLine, endLine);
    nextLine = found ? resume : endLine;
    return false;
}

// GOTO label: the label is the line's text after its first five characters.
bool CMarquel_Script::GotoStatement(int& nextLine) {
    const std::string& text = *script.LineText(currentLine);
    const std::string label = text.size() > 5 ? text.substr(5) : std::string();
    for (auto it = tagList.rbegin(); it != tagList.rend(); ++it) {
        if (it->label == label) {
            nextLine = it->line + 1;
            return false;
        }
    }
    return false;
}

}  // namespace tavrix
