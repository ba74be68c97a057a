// MSGBOX and the file and folder dialogs.
#include <climits>
#include <string>
#include <vector>

#include "script/builtins/builtins_dialogs.h"
#include "script/engine.h"

namespace tavrix {

namespace {

using Args = const ArgumentList&;

// "Invalid file filter given."
constexpr int kBadFileFilter = 43;
constexpr std::size_t kMaxTitle = 32767;
constexpr std::size_t kMaxFolder = 259;
constexpr std::size_t kMaxFileName = 65534;  // a 65535-character buffer with its terminator

std::string CutTo(std::string text, std::size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

// MSGBOX (flags, title, text [, timeout s]): the pressed button's id, or -1 when the time-out closed the box.
// A negative time-out never passes.
int MsgBox(CMarquel_Script& engine, Args args, ScriptValue& result) {
    const unsigned flags = static_cast<unsigned>(args[0].AsInteger()) | mb::kSetForeground;
    const std::string title = args[1].AsText();
    const std::string text = args[2].AsText();
    double timeoutMs = args.Count() == 4 ? args[3].AsNumber() * 1000.0 : -1.0;
    if (!(timeoutMs >= 0)) timeoutMs = -1;
    if (timeoutMs > INT_MAX) timeoutMs = INT_MAX;
    Dialogs& dialogs = engine.platform.dialogs;
    int answer = timeoutMs < 0 ? dialogs.ShowMessageBox(WindowId{}, text, title, flags)
                               : dialogs.ShowTimedMessageBox(WindowId{}, text, title, flags,
                                                             static_cast<int>(timeoutMs));
    result.SetInteger(answer);
    return kBuiltinOk;
}

// The filter text names its patterns between "(" and a later ")": "Text files (*.txt;*.log)".
bool SplitFilter(const std::string& filter, FileDialogRequest& request) {
    const std::size_t open = filter.find('(');
    if (open == std::string::npos) return false;
    const std::size_t close = filter.find(')', open + 1);
    if (close == std::string::npos) return false;
    request.filterDescription = filter;
    request.filterPatterns = filter.substr(open + 1, close - open - 1);
    return true;
}

std::string JoinWithBars(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += '|';
        joined += part;
    }
    return joined;
}

// FILEOPENDIALOG and FILESAVEDIALOG (title, initial folder, filter [, options [, default name]]). A cancelled
// dialog answers "" with ERROR 1.
int FileDialog(CMarquel_Script& engine, Args args, ScriptValue& result, bool save) {
    FileDialogRequest request;
    if (!SplitFilter(args[2].AsText(), request)) {
        engine.ReportError(kBadFileFilter);
        return kBuiltinFailed;
    }
    request.save = save;
    request.title = CutTo(args[0].AsText(), kMaxTitle);
    request.initialFolder = CutTo(args[1].AsText(), kMaxFolder);
    if (args.Count() >= 5) request.defaultName = CutTo(args[4].AsText(), kMaxFileName);
    const int options = args[3].AsInteger();
    if (options >= 0 && options <= 31) {
        request.fileMustExist = (options & 1) != 0;
        request.pathMustExist = (options & 2) != 0;
        request.multiSelect = (options & 4) != 0;
        request.createPrompt = (options & 8) != 0;
        request.overwritePrompt = (options & 16) != 0;
    }
    std::optional<std::vector<std::string>> chosen = engine.platform.dialogs.ChooseFiles(request);
    if (!chosen || chosen->empty()) {
        engine.errorCode = 1;
        result.SetText("");
        return kBuiltinOk;
    }
    result.SetText(JoinWithBars(*chosen));
    return kBuiltinOk;
}

int FileOpenDialog(CMarquel_Script& engine, Args args, ScriptValue& result) {
    return FileDialog(engine, args, result, false);
}

int FileSaveDialog(CMarquel_Script& engine, Args args, ScriptValue& result) {
    return FileDialog(engine, args, result, true);
}

// FILESELECTFOLDER (text, root [, flags]): flag 1 the new dialog style (without it, no new-folder button),
// 2 the new dialog style, 4 an edit box. Cancel answers "" with ERROR 1.
int FileSelectFolder(CMarquel_Script& engine, Args args, ScriptValue& result) {
    FolderDialogRequest request;
    request.title = args[0].AsText();
    request.root = args[1].AsText();
    const int flags = args[2].AsInteger();
    request.newDialogStyle = (flags & 3) != 0;
    request.newFolderButton = (flags & 1) != 0;
    request.editBox = (flags & 4) != 0;
    std::optional<std::string> folder = engine.platform.dialogs.ChooseFolder(request);
    if (!folder) engine.errorCode = 1;
    result.SetText(folder.value_or(std::string()));
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"MSGBOX", 3, 4, MsgBox},
    {"FILEOPENDIALOG", 3, 5, FileOpenDialog},
    {"FILESAVEDIALOG", 3, 5, FileSaveDialog},
    {"FILESELECTFOLDER", 2, 3, FileSelectFolder},
};

}  // namespace

BuiltinFamily DialogBuiltins() {
    return kRows;
}

}  // namespace tavrix
