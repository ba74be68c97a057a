// The script engine: checks a loaded script, runs its lines with their waits and nested runs, evaluates
// expressions, calls built-ins and user functions, and reports script errors. One object for the whole
// process; global variables, options and background settings live as long as it does.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/types.h"
#include "script/builtin_table.h"
#include "script/builtins/held_input.h"
#include "script/builtins/key_sender.h"
#include "script/builtins/system_state.h"
#include "script/call_frames.h"
#include "script/engine_state.h"
#include "script/lexer.h"
#include "script/line_cache.h"
#include "script/options.h"
#include "script/script_file.h"
#include "script/script_value.h"
#include "script/tokens.h"
#include "script/variable_table.h"

namespace tavrix {

inline constexpr int kNoColumn = -1;
inline constexpr int kMaxNestingDepth = 384;
inline constexpr int kScriptHotkeySlots = 64;

// Messages a script hotkey queues for the engine to run between lines.
class HotkeyQueue {
  public:
    void Push(int id);
    std::optional<int> Pop();
    bool Empty() const { return count_ == 0; }

  private:
    std::array<int, 64> ids_{};
    std::size_t read_ = 0;
    std::size_t count_ = 0;
};

struct ScriptHotkey {
    bool used = false;
    int keyCode = 0;  // virtual key * 65536 + modifier bits
    std::string function;
};

struct AdlibSettings {
    bool enabled = false;
    bool running = false;
    std::uint32_t intervalMs = 250;
    std::uint32_t lastStart = 0;
    std::string function;
};

// What the window built-ins search for; saved around nested runs.
struct WindowSearchParams {
    std::string title;
    std::string text;
    WindowId lastFound;
};

// The timing of the current wait state; saved around nested runs.
struct WaitTiming {
    std::uint32_t start = 0;
    std::int64_t timeoutMs = -1;    // duration or timeout; -1 none
    std::int64_t startCounter = 0;  // the performance counter at the start, which ends a sleep precisely
};

struct ProcessWait {
    std::string name;
    std::uint32_t start = 0;
    std::int64_t timeoutMs = -1;
};

class CMarquel_Script {
  public:
    // `builtins` are the handlers of the families the program links; the engine keeps its own copy.
    CMarquel_Script(Platform& platform, CMarquel_ScriptFile& script, const BuiltinRegistry& builtins);
    ~CMarquel_Script();
    CMarquel_Script(const CMarquel_Script&) = delete;
    CMarquel_Script& operator=(const CMarquel_Script&) = delete;

    // --- Running (each answers true when it failed) ---
    // The checking passes before a run: user functions, call checks; sets the script path values and clears
    // the stop flag.
    bool PrepareScript(const std::string& scriptPath);
    bool RunLines(int startLine, bool topLevel);
    // RunLines in the state of a nested run, which gives its caller back the window search, the process
    // wait, the wait timing, the open blocks, the current line and, when asked, the error code.
    bool RunNested(int startLine, bool pushScope, bool restoreErrorCode) {
        // Most nested runs are function calls that find the search and process texts empty: they save
        // numbers only, and clear any text the run left. Inline, as every call of a function comes here.
        if (HasSearchTexts()) [[unlikely]] {
            return RunNestedKeepingTexts(startLine, pushScope, restoreErrorCode);
        }
        const bool failed = RunNestedKeepingNumbers(startLine, pushScope, restoreErrorCode);
        if (HasSearchTexts()) [[unlikely]] {
            ClearSearchTexts();
        }
        return failed;
    }
    // What a blocking built-in does: enter `waitState` (its duration or timeout from now, -1 for none;
    // process waits set their own fields first), let the run loop serve it while messages, script hotkeys and
    // the background function go on, and answer the wait result (preset to 1). True when the nested run
    // failed.
    bool RunWait(EngineState waitState, std::int64_t timeoutMs, ScriptValue& result);
    // Services waits, script hotkeys and the background function; true while the engine is busy with them.
    bool EngineYield();
    // Takes what is queued for the thread, as the run loop does before every line; true when the run is to
    // stop (the stop flag, a quit request, an error).
    bool PumpAndCheckStop();
    // Lets go of every key and mouse button the run pressed and left down, and forgets the modifiers the
    // send-keys state holds ("{CTRLDOWN}"), which are up now. The end of every robot run calls it.
    void ReleaseHeldInput();
    // The wait of WAIT and of the delays inside clicks and drags: precise, with the queue served during a
    // long wait so that the end hotkey ends it at once. True when a stop ended it early.
    bool PreciseWait(int ms);
    // Inline, so that the run loop goes from a line straight to its statement.
    bool ExecuteStatement(const TokenList& tokens, int& nextLine) {
        const ScriptToken& first = tokens[0];
        switch (first.kind) {
            case TokenKind::Keyword:
                return KeywordStatement(tokens, nextLine);
            case TokenKind::Variable:
                return Assignment(tokens);
            case TokenKind::EndOfLine:
                return false;
            case TokenKind::Builtin:
            case TokenKind::UserFunction:
                return CallStatement(tokens);
            default:
                return CannotParse(first);
        }
    }
    bool CannotParse(const ScriptToken& first);
    bool CallStatement(const TokenList& tokens);
    // Tokenizes with the engine's settings; reports a lexical error.
    bool Tokenize(const std::string& text, TokenList& tokens);
    // The tokens of script line n, which must exist: tokenized once and kept, unless expanding an environment
    // variable may give a different literal each time (then they come fresh in `scratch`, made only then).
    // True after a lexical error, which has been reported; `tokens` then holds what the lexer left.
    bool LineTokens(int line, const TokenList*& tokens, std::unique_ptr<TokenList>& scratch) {
        return LineTokens(line, lineCache_.Line(line), tokens, scratch);
    }
    bool LineTokens(int line, LineRecord& record, const TokenList*& tokens,
                    std::unique_ptr<TokenList>& scratch) {
        if (record.tokenized && !(record.mayExpand && options.expandEnvStrings)) [[likely]] {
            tokens = &record.tokens;
            return false;
        }
        scratch = std::make_unique<TokenList>();
        return ReadLineTokens(line, record, tokens, *scratch);
    }

    // Shows a script error for the current line and stops the run.
    void ReportError(int message, int column = kNoColumn);
    void ReportErrorDetail(int message, const std::string& detail);
    // Keeps the first error of a run for whoever reports on the run afterwards.
    void NoteError(int message);
    // The box text ReportError shows.
    std::string ErrorText(int message, int column) const;

    // --- Expressions and calls (each answers true when it failed; the message has been shown) ---
    bool EvaluateExpression(const TokenList& tokens, std::size_t& pos, ScriptValue& result);
    bool EvaluateCondition(const TokenList& tokens, std::size_t& pos, bool& truth);
    bool EvaluateAnyExpression(const TokenList& tokens, std::size_t& pos, ScriptValue& result);
    // Cursor on the first [ after an array variable; gives the element (created as 0 when never reached) and
    // its row-major position.
    bool ResolveElement(const TokenList& tokens, std::size_t& pos, ScriptValue& array, ScriptValue*& element,
                        std::int64_t* position = nullptr);
    bool CallBuiltin(const TokenList& tokens, std::size_t& pos, ScriptValue& result);
    bool CallUserFunction(const TokenList& tokens, std::size_t& pos, ScriptValue& result);
    bool EvaluateMacro(const TokenList& tokens, std::size_t& pos, ScriptValue& result);
    const UserFunction* FindUserFunction(const std::string& name) const;
    // The same for a UserFunction token, whose upper-case name is its value; the place found is kept in it.
    const UserFunction* FindUserFunction(const ScriptToken& token) const {
        const NameCache& cache = token.cache;
        // The functions are registered again for every prepared script, each time under a new generation.
        if (cache.owner == &userFunctions && cache.epoch == functionsGeneration_) [[likely]]
            return &userFunctions[cache.index];
        return FindAndKeepUserFunction(token);
    }
    // Whether a family supplies the built-in at this table index.
    bool HasHandler(int index) const { return handlers_[static_cast<std::size_t>(index)] != nullptr; }

    // --- State other parts read and set ---
    // The system input the run's keys and clicks go through, remembering what they leave held down. Declared
    // before `platform`, which hands it out in place of the system's own.
    HeldInput heldInput;
    Platform platform;
    CMarquel_ScriptFile& script;
    VariableTable variables;
    EngineOptions options;
    KeySender keySender;
    // The file handles and RunAs settings of the system built-ins.
    SystemBuiltinState systemState;
    OsVersion os;

    bool stopFlag = false;
    EngineState state = EngineState::Running;
    bool returnFlag = false;
    bool quitFlag = false;
    int nestingDepth = 0;
    int currentLine = 0;
    // The first script error since the runner last cleared them: its message number and source line number.
    int firstErrorMessage = 0;
    int firstErrorLine = 0;
    ScriptValue waitResult;
    int errorCode = 0;
    int useRecWin = 0;
    int useSimilarWin = 0;

    WaitTiming waitTiming;
    ProcessWait processWait;
    // The running child of RUNWAIT: answers its exit code (259 while it runs). Reset when the wait ends,
    // which releases what it holds.
    std::function<std::uint32_t()> childExitCode;
    WindowSearchParams windowSearch;
    AdlibSettings adlib;
    std::array<ScriptHotkey, kScriptHotkeySlots> scriptHotkeys;
    HotkeyQueue hotkeyQueue;
    // BREAK's flag: kept, and without effect.
    int breakFlag = 1;
    // The program's main window once there is one; until then the title built-ins keep a stand-in title.
    WindowId mainWindow;
    std::string standInWindowTitle;
    // WAITLONG's flag, cleared on the timer's thread; `cancelLongWait` stops its timer.
    std::atomic<bool> longWaitActive{false};
    std::function<void()> cancelLongWait;

    // Services the wait states need from the window, process and send-keys families.
    std::function<bool(EngineState)> windowConditionHolds;
    std::function<std::optional<bool>(const std::string&)> processExists;
    std::function<void(int)> preciseSleep;
    // The recorded-window check before a line that carries a window marker; false ends the run.
    std::function<bool(int line)> recordedWindowCheck;
    // Called after each pump of the message queue, where an entry point without windows notices a stop
    // request of its own (the console's Ctrl+C).
    std::function<void()> afterMessagesPumped;

    std::string scriptFullPath;
    std::string scriptName;
    std::string scriptDir;
    std::mt19937 random;

    std::vector<UserFunction> userFunctions;
    std::vector<TagEntry> tagList;  // newest last
    BlockStack ifStack;
    BlockStack loopStack;
    BlockStack selectStack;

  private:
    const UserFunction* FindAndKeepUserFunction(const ScriptToken& token) const;
    bool BoundAsPlainArguments(const TokenList& tokens, std::size_t open, std::size_t close,
                               const UserFunction& function);
    bool BindArguments(const TokenList& tokens, std::size_t open, std::size_t close, int nameColumn,
                       const UserFunction& function, CallFrame& frame);
    bool RunFunction(const UserFunction& function, ScriptValue& result);
    bool ReadLineTokens(int line, LineRecord& record, const TokenList*& tokens, TokenList& scratch);
    // What RunNested gives back: the numbers alone, or the numbers and the search and process texts.
    bool RunNestedKeepingNumbers(int startLine, bool pushScope, bool restoreErrorCode);
    bool RunNestedKeepingTexts(int startLine, bool pushScope, bool restoreErrorCode);
    bool HasSearchTexts() const {
        return !windowSearch.title.empty() || !windowSearch.text.empty() || !processWait.name.empty();
    }
    void ClearSearchTexts() {
        windowSearch.title.clear();
        windowSearch.text.clear();
        processWait.name.clear();
    }
    bool RegisterFunctions();
    bool RegisterFunction(const TokenList& tokens, int& line);
    bool CheckCalls();
    void RegisterLabels(int startLine);
    bool ServiceWaitState();
    // False only when EngineYield would find nothing to do: running, no queued hotkey, no long wait and no
    // background function. Checked before every line, so it stays inline.
    bool MayNeedService() const {
        return state != EngineState::Running || adlib.enabled || !hotkeyQueue.Empty() ||
               longWaitActive.load(std::memory_order_relaxed);
    }
    bool SleepingEnds();
    bool RunBackgroundFunction(const std::string& function);
    void CancelLongWait();

    bool ReadVariable(const TokenList& tokens, std::size_t& pos, ScriptValue& result);
    bool Declaration(const TokenList& tokens, Keyword keyword);
    bool Assignment(const TokenList& tokens);
    bool AppendInPlace(const TokenList& tokens, std::size_t pos, ScriptValue& target);
    bool KeywordStatement(const TokenList& tokens, int& nextLine);
    // End-of-line must follow a statement. Inline, as nearly every statement asks.
    bool ExpectEnd(const TokenList& tokens, std::size_t pos) {
        if (tokens[pos].Is(TokenKind::EndOfLine)) [[likely]]
            return false;
        return TextAfterStatement(tokens[pos]);
    }
    bool TextAfterStatement(const ScriptToken& token);
    bool EndOfBranch(const BlockStack& stack, int message, int& nextLine);
    bool CloseBlock(const TokenList& tokens, BlockStack& stack);
    bool IfStatement(const TokenList& tokens, int& nextLine);
    bool ScanIfBlock(bool taken, int& resume, int& endLine);
    bool WhileStatement(const TokenList& tokens, int& nextLine);
    bool WendStatement(const TokenList& tokens, int& nextLine);
    bool DoStatement(const TokenList& tokens);
    bool UntilStatement(const TokenList& tokens, int& nextLine);
    bool ForStatement(const TokenList& tokens, int& nextLine);
    bool NextStatement(const TokenList& tokens, int& nextLine);
    bool ExitLoopStatement(const TokenList& tokens, int& nextLine);
    bool ContinueLoopStatement(const TokenList& tokens, int& nextLine);
    bool SelectStatement(const TokenList& tokens, int& nextLine);
    bool GotoStatement(int& nextLine);
    bool ValueStatement(const TokenList& tokens, bool intoWaitResult);
    // The line of the block's partner, counting nesting on the first tokens; 0 when the script ends first.
    int FindBlockEnd(int fromLine, Keyword open, Keyword close) {
        if (int known = lineCache_.Line(fromLine).partner) [[likely]]
            return known;
        return ScanBlockEnd(fromLine, open, close);
    }
    int ScanBlockEnd(int fromLine, Keyword open, Keyword close);
    // The branch and closing lines of the If or Select block opened at `line`; null when a line of the block
    // could not be tokenized (reported).
    const LineRecord* BlockShape(int line, Keyword open);
    BlockEntry& PushLoop(BlockKind kind, int startLine, int endLine) {
        BlockEntry& entry = loopStack.Push(kind, startLine, endLine);
        entry.ifStackSize = ifStack.size();
        entry.selectStackSize = selectStack.size();
        entry.nestingDepth = nestingDepth;
        return entry;
    }
    // Reports `message` unless the innermost loop is of this kind and was entered at this nesting depth.
    bool ExpectLoop(BlockKind kind, int message);

    std::array<BuiltinHandler, kBuiltinCount> handlers_{};
    LexSettings lexSettings_;
    LineCache lineCache_{script};
    CallFrames callFrames_;
    // Changes whenever userFunctions is made again, so that the places kept in call tokens are known stale.
    std::uint64_t functionsGeneration_ = 0;
};

}  // namespace tavrix
