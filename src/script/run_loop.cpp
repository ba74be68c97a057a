// The run machinery: the checking passes before a run, the line loop with its message pump, waits and
// background functions, nested runs and the statement dispatcher.
#include <algorithm>

#include "platform/path.h"
#include "script/builtins/precise_sleep.h"
#include "script/code_page.h"
#include "script/engine.h"
#include "script/messages.h"

namespace tavrix {

namespace {

constexpr std::uint32_t kStillActive = 259;
constexpr std::uint32_t kPollMs = 10;

}  // namespace

bool CMarquel_Script::PrepareScript(const std::string& scriptPath) {
    userFunctions.clear();
    ++functionsGeneration_;
    tagList.clear();
    ifStack.clear();
    loopStack.clear();
    selectStack.clear();
    if (RegisterFunctions() || CheckCalls()) return true;
    scriptFullPath = platform.system.FullPath(scriptPath);
    scriptName = FileNameOf(scriptFullPath);
    scriptDir = FolderOf(scriptFullPath);
    random.seed(platform.clock.TickCount());
    stopFlag = false;
    return false;
}

// Registration pass: every Func line enters its function.
bool CMarquel_Script::RegisterFunctions() {
    std::unique_ptr<TokenList> scratch;
    for (int line = 1; line <= script.LineCount(); ++line) {
        currentLine = line;
        const TokenList* tokens = nullptr;
        if (LineTokens(line, tokens, scratch)) return true;
        if ((*tokens)[0].IsKeyword(Keyword::Func) && RegisterFunction(*tokens, line)) return true;
    }
    return false;
}

// Func NAME([ByRef] $p, ...): on success `line` is the function's EndFunc line.
bool CMarquel_Script::RegisterFunction(const TokenList& tokens, int& line) {
    if (!tokens[1].Is(TokenKind::UserFunction)) {
        ReportError(msg::kBadFunc);
        return true;
    }
    const std::string name = tokens[1].name();
    if (FindUserFunction(name)) {
        ReportError(msg::kDuplicateFunction);
        return true;
    }
    if (!tokens[2].Is(TokenKind::LeftParen)) {
        ReportError(msg::kBadFunc);
        return true;
    }
    std::size_t pos = 3;
    std::vector<FunctionParameter> parameters;
    if (!tokens[pos].Is(TokenKind::RightParen)) {
        for (;;) {
            const bool byRef = tokens[pos].IsKeyword(Keyword::ByRef);
            if (byRef) ++pos;
            if (!tokens[pos].Is(TokenKind::Variable)) {
                ReportError(msg::kBadFunc, tokens[pos].column);
                return true;
            }
            parameters.push_back({&variables.Intern(UpperCase1252(tokens[pos].name())), byRef});
            ++pos;
            if (tokens[pos].Is(TokenKind::RightParen)) break;
            if (!tokens[pos].Is(TokenKind::Comma)) {
                ReportError(msg::kBadFunc, tokens[pos].column);
                return true;
            }
            ++pos;
        }
    }
    if (!tokens[pos + 1].Is(TokenKind::EndOfLine)) {
        ReportError(msg::kTextAfterStatement);
        return true;
    }
    const int funcLine = line;
    int endLine = script.LineCount();
    std::unique_ptr<TokenList> scratch;
    for (int n = funcLine + 1; n <= script.LineCount(); ++n) {
        currentLine = n;
        const TokenList* body = nullptr;
        if (LineTokens(n, body, scratch)) return true;
        if ((*body)[0].IsKeyword(Keyword::Func)) {
            ReportError(msg::kFuncWithoutEndFunc);
            return true;
        }
        if ((*body)[0].IsKeyword(Keyword::EndFunc)) {
            endLine = n;
            break;
        }
    }
    userFunctions.push_back({name, funcLine, endLine, std::move(parameters)});
    line = endLine;
    return false;
}

// Check pass: every call names a defined function.
bool CMarquel_Script::CheckCalls() {
    std::unique_ptr<TokenList> scratch;
    for (int line = 1; line <= script.LineCount(); ++line) {
        currentLine = line;
        const TokenList* tokens = nullptr;
        if (LineTokens(line, tokens, scratch)) return true;
        for (std::size_t i = 0; i < tokens->Count(); ++i) {
            const ScriptToken& token = (*tokens)[i];
            if (token.Is(TokenKind::UserFunction) && !FindUserFunction(token)) {
                ReportError(msg::kUnknownFunction, token.column);
                return true;
            }
        }
    }
    return false;
}

// Every run registers the labels from its start line on; a label registered again moves to the front
// instead of piling up, which keeps the lookup's answer (the furthest down wins) and the list bounded.
void CMarquel_Script::RegisterLabels(int startLine) {
    const std::vector<int>& tagLines = lineCache_.TagLines();
    for (auto at = std::lower_bound(tagLines.begin(), tagLines.end(), startLine); at != tagLines.end();
         ++at) {
        const int line = *at;
        std::string label = script.LineText(line)->substr(4);
        for (auto it = tagList.begin(); it != tagList.end(); ++it) {
            if (it->line == line && it->label == label) {
                tagList.erase(it);
                break;
            }
        }
        tagList.push_back({std::move(label), line});
    }
}

bool CMarquel_Script::RunLines(int startLine, bool topLevel) {
    if (topLevel) {
        state = EngineState::Running;
    } else {
        if (nestingDepth >= kMaxNestingDepth) {
            ReportError(msg::kRecursionLimit);
            return true;
        }
        ++nestingDepth;
    }
    returnFlag = false;
    if (!lineCache_.TagLines().empty()) RegisterLabels(startLine);
    int nextLine = startLine;
    std::unique_ptr<TokenList> scratch;
    while (!quitFlag && !returnFlag) {
        if (platform.messages.PumpPending()) {
            quitFlag = true;
            state = EngineState::Stopping;
        }
        if (afterMessagesPumped) afterMessagesPumped();
        // Stopping is one of the states that need service, so a running line checks one condition.
        if (MayNeedService()) [[unlikely]] {
            if (state == EngineState::Stopping) break;
            if (EngineYield()) continue;
        }
        if (useRecWin && recordedWindowCheck && !recordedWindowCheck(nextLine)) break;
        currentLine = nextLine++;
        LineRecord* record = lineCache_.Find(currentLine);
        if (!record || stopFlag) {
            CancelLongWait();
            state = EngineState::Stopping;
            continue;
        }
        // Every line was tokenized by the checking passes, so a failure here has been reported already.
        const TokenList* tokens = nullptr;
        LineTokens(currentLine, *record, tokens, scratch);
        ExecuteStatement(*tokens, nextLine);
    }
    if (!topLevel) --nestingDepth;
    returnFlag = false;
    return false;
}

bool CMarquel_Script::RunNestedKeepingTexts(int startLine, bool pushScope, bool restoreErrorCode) {
    std::string title = windowSearch.title, text = windowSearch.text, process = processWait.name;
    const bool failed = RunNestedKeepingNumbers(startLine, pushScope, restoreErrorCode);
    windowSearch.title = std::move(title);
    windowSearch.text = std::move(text);
    processWait.name = std::move(process);
    return failed;
}

bool CMarquel_Script::RunNestedKeepingNumbers(int startLine, bool pushScope, bool restoreErrorCode) {
    const WindowId savedFound = windowSearch.lastFound;
    const WaitTiming savedTiming = waitTiming;
    const std::uint32_t savedProcessStart = processWait.start;
    const std::int64_t savedProcessTimeout = processWait.timeoutMs;
    const int savedLine = currentLine;
    const int savedError = errorCode;
    const std::size_t ifSize = ifStack.size(), loopSize = loopStack.size(), selectSize = selectStack.size();
    if (pushScope) variables.PushScope();
    const bool failed = RunLines(startLine, false);
    if (pushScope) variables.PopScope();
    ifStack.resize(ifSize);
    loopStack.resize(loopSize);
    selectStack.resize(selectSize);
    windowSearch.lastFound = savedFound;
    waitTiming = savedTiming;
    processWait.start = savedProcessStart;
    processWait.timeoutMs = savedProcessTimeout;
    currentLine = savedLine;
    if (restoreErrorCode) errorCode = savedError;
    return failed;
}

bool CMarquel_Script::RunWait(EngineState waitState, std::int64_t timeoutMs, ScriptValue& result) {
    waitTiming = {platform.clock.TickCount(), timeoutMs, platform.clock.PerformanceCounter()};
    waitResult.SetInteger(1);
    state = waitState;
    bool failed = RunLines(0, false);
    result = waitResult;
    return failed;
}

void CMarquel_Script::CancelLongWait() {
    if (longWaitActive.exchange(false) && cancelLongWait) cancelLongWait();
}

// A hotkey or adlib function, run between lines in a scope of its own.
bool CMarquel_Script::RunBackgroundFunction(const std::string& name) {
    const UserFunction* function = FindUserFunction(name);
    if (!function) return false;
    const int funcLine = function->funcLine;
    const EngineState saved = state;
    // The function's Return, and those of the functions it calls, go where a wait it interrupts keeps its
    // answer.
    ScriptValue savedResult = std::move(waitResult);
    state = EngineState::Running;
    RunNested(funcLine + 1, true, true);
    waitResult = std::move(savedResult);
    bool stopped = state == EngineState::Stopping;
    if (!stopped) state = saved;
    return stopped;
}

bool CMarquel_Script::EngineYield() {
    if (stopFlag) return false;
    if (std::optional<int> id = hotkeyQueue.Pop()) {
        // A slot's index is its hotkey identifier.
        if (*id >= 0 && *id < kScriptHotkeySlots && scriptHotkeys[static_cast<std::size_t>(*id)].used) {
            const std::string function = scriptHotkeys[static_cast<std::size_t>(*id)].function;
            RunBackgroundFunction(function);
        }
        return true;
    }
    if (longWaitActive) {
        platform.clock.Sleep(kPollMs);
        return true;
    }
    if (adlib.enabled && !adlib.running && platform.clock.TickCount() - adlib.lastStart >= adlib.intervalMs) {
        adlib.lastStart = platform.clock.TickCount();
        adlib.running = true;
        const std::string function = adlib.function;
        bool stopped = RunBackgroundFunction(function);
        adlib.running = false;
        if (stopped) return true;
    }
    return ServiceWaitState();
}

bool CMarquel_Script::ServiceWaitState() {
    auto endWait = [this] {
        returnFlag = true;
        state = EngineState::Running;
    };
    auto timedOut = [this](std::uint32_t start, std::int64_t timeout) {
        return timeout >= 0 && platform.clock.TickCount() - start >= static_cast<std::uint64_t>(timeout);
    };
    switch (state) {
        case EngineState::Running:
        case EngineState::Stopping:
            return false;
        case EngineState::WaitingForChildProcess: {
            std::uint32_t code = childExitCode ? childExitCode() : 0;
            if (code == kStillActive) {
                platform.clock.Sleep(kPollMs);
                return true;
            }
            childExitCode = nullptr;
            waitResult.SetNumber(code);
            endWait();
            return true;
        }
        case EngineState::WaitingForProcess:
        case EngineState::WaitingForProcessClose: {
            platform.clock.Sleep(kPollMs);
            if (timedOut(processWait.start, processWait.timeoutMs)) {
                waitResult.SetInteger(0);
                endWait();
                return true;
            }
            std::optional<bool> exists =
                processExists ? processExists(processWait.name) : std::optional<bool>(false);
            if (!exists) {
                ReportError(msg::kProcessList);
                return true;
            }
            if (*exists == (state == EngineState::WaitingForProcess)) {
                endWait();
                platform.clock.Sleep(static_cast<std::uint32_t>(options.winWaitDelay));
            }
            return true;
        }
        case EngineState::Sleeping:
            if (SleepingEnds()) endWait();
            return true;
        default: {
            platform.clock.Sleep(kPollMs);
            if (timedOut(waitTiming.start, waitTiming.timeoutMs)) {
                waitResult.SetInteger(0);
                endWait();
                return true;
            }
            if (windowConditionHolds && windowConditionHolds(state)) {
                endWait();
                preciseSleep(options.winWaitDelay);
            }
            return true;
        }
    }
}

// One poll of a sleep: the poll interval, or when the sleep ends within it, the rest of the sleep to the
// counter's precision, so that a sleep neither ends early nor runs on to the next poll.
bool CMarquel_Script::SleepingEnds() {
    Clock& clock = platform.clock;
    if (waitTiming.timeoutMs >= 0 && clock.PerformanceFrequency() > 0) {
        const std::int64_t end = CounterAfter(clock, waitTiming.startCounter, waitTiming.timeoutMs);
        if (end <= CounterAfter(clock, clock.PerformanceCounter(), kPollMs)) {
            SleepUntilCounter(clock, end);
            return true;
        }
        clock.Sleep(kPollMs);
        return false;
    }
    clock.Sleep(kPollMs);
    return waitTiming.timeoutMs >= 0 &&
           clock.TickCount() - waitTiming.start >= static_cast<std::uint64_t>(waitTiming.timeoutMs);
}

// A call as a statement of its own; its result is dropped.
bool CMarquel_Script::CallStatement(const TokenList& tokens) {
    std::size_t pos = 0;
    ScriptValue result;
    bool failed = tokens[0].Is(TokenKind::Builtin) ? CallBuiltin(tokens, pos, result)
                                                   : CallUserFunction(tokens, pos, result);
    if (failed) return true;
    return ExpectEnd(tokens, pos);
}

bool CMarquel_Script::CannotParse(const ScriptToken& first) {
    ReportError(msg::kCannotParse, first.column);
    return true;
}

bool CMarquel_Script::TextAfterStatement(const ScriptToken& token) {
    ReportError(msg::kTextAfterStatement, token.column);
    return true;
}

}  // namespace tavrix
