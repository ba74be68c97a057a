#include "script/engine.h"

#include "base/app_title.h"
#include "base/code_page_1252.h"
#include "platform/precise_sleep.h"
#include "script/messages.h"

namespace tavrix {

namespace {

// Message box flags of a script error: error icon, system modal, brought to the foreground.
constexpr unsigned kSystemModal = 0x1000;
constexpr unsigned kSetForeground = 0x10000;
constexpr std::size_t kMaxMessageLength = 4095;

std::string Limited(std::string text) {
    if (text.size() > kMaxMessageLength) text.resize(kMaxMessageLength);
    return text;
}

}  // namespace

void HotkeyQueue::Push(int id) {
    if (count_ == ids_.size()) return;
    ids_[(read_ + count_) % ids_.size()] = id;
    ++count_;
}

std::optional<int> HotkeyQueue::Pop() {
    if (count_ == 0) return std::nullopt;
    int id = ids_[read_];
    read_ = (read_ + 1) % ids_.size();
    --count_;
    return id;
}

CMarquel_Script::CMarquel_Script(Platform& platform_, CMarquel_ScriptFile& script_,
                                 const BuiltinRegistry& builtins)
    : heldInput(platform_.input),
      platform(WithInput(platform_, heldInput)),
      script(script_),
      keySender(platform),
      os(platform_.system.OperatingSystem()),
      standInWindowTitle(kAppTitle),
      handlers_(builtins.Handlers()) {
    preciseSleep = [this](int ms) { PreciseWait(ms); };
    // A send may last for hours ("{a 2147483647}"), so it looks at the queue between keys as the run loop
    // does between lines: the end hotkey, a console stop or a quit ends it there.
    keySender.stopRequested = [this] { return PumpAndCheckStop(); };
    lexSettings_.environment = [this](const std::string& name) { return platform.system.Environment(name); };
}

// Script hotkeys outlive the robots that set them, but not the engine; nor may a pending long wait's timer
// fire into an engine that is gone.
CMarquel_Script::~CMarquel_Script() {
    for (std::size_t id = 0; id < scriptHotkeys.size(); ++id) {
        if (scriptHotkeys[id].used) platform.hotkeys.Unregister(static_cast<int>(id));
    }
    CancelLongWait();
}

bool CMarquel_Script::PumpAndCheckStop() {
    if (platform.messages.PumpPending()) {
        quitFlag = true;
        state = EngineState::Stopping;
    }
    if (afterMessagesPumped) afterMessagesPumped();
    return stopFlag || state == EngineState::Stopping;
}

void CMarquel_Script::ReleaseHeldInput() {
    heldInput.ReleaseHeld();
    keySender.ForgetHeldModifiers();
}

bool CMarquel_Script::PreciseWait(int ms) {
    return PreciseSleepServing(platform.clock, platform.messages, ms, [this] { return PumpAndCheckStop(); });
}

bool CMarquel_Script::Tokenize(const std::string& text, TokenList& tokens) {
    lexSettings_.expandEnvStrings = options.expandEnvStrings;
    if (std::optional<LexError> error = TokenizeLine(text, tokens, lexSettings_)) {
        ReportError(error->message, error->column);
        return true;
    }
    return false;
}

bool CMarquel_Script::ReadLineTokens(int line, LineRecord& record, const TokenList*& tokens,
                                     TokenList& scratch) {
    const std::string& text = *script.LineText(line);
    const bool mayExpand = text.find('%') != std::string::npos;
    if (mayExpand && options.expandEnvStrings) {
        tokens = &scratch;
        return Tokenize(text, scratch);
    }
    if (Tokenize(text, record.tokens)) {
        // Only tokens that came out whole are kept; these belong to the caller.
        scratch = std::move(record.tokens);
        tokens = &scratch;
        return true;
    }
    record.tokenized = true;
    record.mayExpand = mayExpand;
    tokens = &record.tokens;
    return false;
}

std::string CMarquel_Script::ErrorText(int message, int column) const {
    const std::string* line = script.LineText(currentLine);
    std::string text = line ? *line : std::string();
    std::string out = "Line " + std::to_string(script.LineSourceNumber(currentLine));
    if (const std::string* file = script.FilePath(script.LineFileIndex(currentLine))) {
        out += "  (File \"" + *file + "\"):\n\n";
    } else {
        out += ":\n\n";
    }
    out += text + "\n";
    if (column != kNoColumn) {
        out += text.substr(0, column < 0 ? 0 : static_cast<std::size_t>(column)) + "^ ERROR\n";
    }
    out += "\nError: " + Limited(EngineMessage(message));
    return out;
}

void CMarquel_Script::NoteError(int message) {
    if (firstErrorMessage != 0) return;
    firstErrorMessage = message;
    firstErrorLine = script.LineSourceNumber(currentLine);
}

void CMarquel_Script::ReportError(int message, int column) {
    NoteError(message);
    platform.dialogs.ShowMessageBox(WindowId{}, ErrorText(message, column),
                                    Limited(EngineMessage(msg::kCaption)),
                                    mb::kIconError | kSystemModal | kSetForeground);
    state = EngineState::Stopping;
}

void CMarquel_Script::ReportErrorDetail(int message, const std::string& detail) {
    NoteError(message);
    // Without a caret line, the message is followed by a blank line and the detail.
    platform.dialogs.ShowMessageBox(WindowId{}, ErrorText(message, kNoColumn) + "\n\n" + detail,
                                    Limited(EngineMessage(msg::kCaption)),
                                    mb::kIconError | kSystemModal | kSetForeground);
    state = EngineState::Stopping;
}

const UserFunction* CMarquel_Script::FindUserFunction(const std::string& name) const {
    std::string upper = UpperCase1252(name);
    for (const UserFunction& function : userFunctions) {
        if (function.name == upper) return &function;
    }
    return nullptr;
}

const UserFunction* CMarquel_Script::FindAndKeepUserFunction(const ScriptToken& token) const {
    const UserFunction* function = FindUserFunction(token.name());
    if (function) {
        NameCache& cache = token.cache;
        cache.owner = &userFunctions;
        cache.epoch = functionsGeneration_;
        cache.index = static_cast<std::size_t>(function - userFunctions.data());
    }
    return function;
}

}  // namespace tavrix
