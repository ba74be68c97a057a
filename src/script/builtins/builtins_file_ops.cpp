// Copying, moving and deleting files and folders, file times and attributes by pattern, the recycle bin,
// shortcuts, the current folder and INI files.
#include <functional>
#include <vector>

#include "base/ascii_case.h"
#include "platform/ini_file.h"
#include "platform/path.h"
#include "script/builtins/builtins_system.h"
#include "script/builtins/hotkey_string.h"
#include "script/engine.h"

namespace tavrix {

namespace {

bool SamePath(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (IsPathSeparator(a[i]) && IsPathSeparator(b[i])) continue;
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    }
    return true;
}

// Whether `inner` is `outer` or lies somewhere below it.
bool Inside(const std::string& inner, const std::string& outer) {
    if (inner.size() < outer.size() || !SamePath(inner.substr(0, outer.size()), outer)) return false;
    return inner.size() == outer.size() || IsPathSeparator(inner[outer.size()]) ||
           (!outer.empty() && IsPathSeparator(outer.back()));
}

bool IsFolder(CMarquel_Script& engine, const std::string& path) {
    std::optional<std::uint32_t> bits = engine.platform.files.Attributes(path);
    return bits && (*bits & attrib::kDirectory);
}

// A root ("c:", "/") is never removed or moved with everything in it.
bool IsRoot(const std::string& fullPath) {
    std::string path = WithoutTrailingSeparator(fullPath);
    return path.empty() || (path.size() == 1 && IsPathSeparator(path[0])) ||
           (path.size() == 2 && path[1] == ':');
}

// A full pattern; a folder stands for all the files in it.
std::string FullPattern(CMarquel_Script& engine, const std::string& text) {
    std::string full = FullPathOf(engine, text);
    return IsFolder(engine, full) ? JoinPath(full, "*.*") : full;
}

// The names of the files (not folders) a pattern matches, collected before anything changes.
std::vector<std::string> MatchingFiles(CMarquel_Script& engine, const std::string& pattern) {
    std::vector<std::string> names;
    if (std::unique_ptr<FileSearch> search = engine.platform.files.Find(pattern)) {
        while (std::optional<FoundFile> found = search->Next()) {
            if (!found->IsDirectory()) names.push_back(found->name);
        }
    }
    return names;
}

std::vector<std::string> Subfolders(CMarquel_Script& engine, const std::string& folder) {
    std::vector<std::string> names;
    if (std::unique_ptr<FileSearch> search = engine.platform.files.Find(JoinPath(folder, "*.*"))) {
        while (std::optional<FoundFile> found = search->Next()) {
            if (found->IsDirectory() && found->name != "." && found->name != "..")
                names.push_back(found->name);
        }
    }
    return names;
}

// One part of a destination name: the text before a "*", the source's part for it, the rest after it.
std::string FillStar(const std::string& pattern, const std::string& source) {
    std::size_t star = pattern.find('*');
    if (star == std::string::npos) return pattern;
    std::string rest = pattern.substr(star + 1);
    std::string after;
    for (char c : rest) {
        if (c != '*') after += c;
    }
    return pattern.substr(0, star) + source + after;
}

// The destination name for a source file: a "*" in the name part stands for the source's name, one in the
// extension part for its extension; a pattern without a dot takes the whole source name for its "*".
std::string DestinationName(const std::string& pattern, const std::string& sourceName) {
    if (pattern.find('*') == std::string::npos) return pattern;
    std::size_t patternDot = pattern.rfind('.');
    if (patternDot == std::string::npos) return FillStar(pattern, sourceName);
    std::size_t sourceDot = sourceName.rfind('.');
    std::string sourceBase = sourceDot == std::string::npos ? sourceName : sourceName.substr(0, sourceDot);
    std::string sourceExt = sourceDot == std::string::npos ? std::string() : sourceName.substr(sourceDot + 1);
    std::string name = FillStar(pattern.substr(0, patternDot), sourceBase);
    std::string ext = FillStar(pattern.substr(patternDot + 1), sourceExt);
    return ext.empty() ? name : name + "." + ext;
}

enum class Transfer { Copy, Move };

bool TransferFile(CMarquel_Script& engine, Transfer how, const std::string& from, const std::string& to,
                  bool overwrite) {
    Files& files = engine.platform.files;
    if (SamePath(from, to)) {
        // Deleting the "existing destination" would delete the only copy.
        return how == Transfer::Move;
    }
    if (files.Attributes(to)) {
        if (!overwrite || !files.Remove(to)) return false;
    }
    if (how == Transfer::Copy) return files.Copy(from, to);
    if (files.SameVolume(from, to)) return files.Move(from, to);
    return files.Copy(from, to) && files.Remove(from);
}

int TransferFiles(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result, Transfer how,
                  bool overwrite) {
    std::string source = FullPattern(engine, args[0].AsText());
    std::string destination = FullPattern(engine, args[1].AsText());
    std::vector<std::string> names = MatchingFiles(engine, source);
    bool ok = !names.empty();
    for (const std::string& name : names) {
        std::string from = JoinPath(FolderOf(source), name);
        std::string to = JoinPath(FolderOf(destination), DestinationName(FileNameOf(destination), name));
        if (!TransferFile(engine, how, from, to, overwrite)) {
            ok = false;
            break;
        }
    }
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

int FileCopy(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return TransferFiles(engine, args, result, Transfer::Copy, args[2].AsInteger() != 0);
}

int FileMove(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return TransferFiles(engine, args, result, Transfer::Move, args[2].AsInteger() != 0);
}

int FileInstall(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return TransferFiles(engine, args, result, Transfer::Copy, args.Count() == 3 && args[2].AsInteger() != 0);
}

int FileDelete(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::string pattern = FullPattern(engine, args[0].AsText());
    std::vector<std::string> names = MatchingFiles(engine, pattern);
    bool ok = !names.empty();
    for (const std::string& name : names) {
        if (!engine.platform.files.Remove(JoinPath(FolderOf(pattern), name))) {
            ok = false;
            break;
        }
    }
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

// Applies `change` to what a pattern names: a folder itself (and, recursing, the files inside it), or the
// matching files of the pattern's folder and, recursing, of every subfolder with the same name pattern.
// The work uses full paths, so the process's current folder is never changed, not even for a moment.
bool ForEachMatch(CMarquel_Script& engine, const std::string& pattern, bool recurse,
                  const std::function<bool(const std::string&)>& change, int depth = 0) {
    if (depth > 256) return false;
    if (IsFolder(engine, pattern)) {
        bool ok = change(pattern);
        if (recurse) ok = ForEachMatch(engine, JoinPath(pattern, "*.*"), true, change, depth + 1) && ok;
        return ok;
    }
    std::string folder = FolderOf(pattern);
    std::string namePattern = FileNameOf(pattern);
    std::vector<std::string> names = MatchingFiles(engine, pattern);
    bool ok = true;
    bool any = !names.empty();
    for (const std::string& name : names) ok = change(JoinPath(folder, name)) && ok;
    if (recurse) {
        for (const std::string& sub : Subfolders(engine, folder)) {
            std::string inner = JoinPath(JoinPath(folder, sub), namePattern);
            // A subfolder without matches is no failure of the whole.
            if (ForEachMatch(engine, inner, true, change, depth + 1)) any = true;
        }
    }
    return ok && any;
}

// "YYYY[MM[DD[hh[mm[ss]]]]]"; empty means now. nullopt for a text shorter than the year.
std::optional<FileStamp> ParseTimeText(CMarquel_Script& engine, const std::string& text) {
    if (text.empty()) {
        LocalTime now = engine.platform.system.Now();
        return FileStamp{now.year, now.month, now.day, now.hour, now.minute, now.second};
    }
    if (text.size() < 4) return std::nullopt;
    auto field = [&](std::size_t at, std::size_t width, int fallback) {
        if (text.size() < at + width) return fallback;
        return std::atoi(text.substr(at, width).c_str());
    };
    return FileStamp{field(0, 4, 0), field(4, 2, 1),  field(6, 2, 1),
                     field(8, 2, 0), field(10, 2, 0), field(12, 2, 0)};
}

int FileSetTime(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<FileStamp> stamp = ParseTimeText(engine, args[1].AsText());
    int which = args[2].AsInteger();
    FileTimeKind kind =
        (which >= 0 && which <= 2) ? static_cast<FileTimeKind>(which) : FileTimeKind::Modified;
    bool ok = stamp && ForEachMatch(engine, FullPathOf(engine, args[0].AsText()), args[3].AsInteger() == 1,
                                    [&](const std::string& path) {
                                        return engine.platform.files.WriteTime(path, kind, *stamp);
                                    });
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

// "+RH-A": letters after "+" (or at the start) are added, after "-" removed.
bool ParseAttributeLetters(const std::string& text, std::uint32_t& add, std::uint32_t& remove) {
    static constexpr struct {
        char letter;
        std::uint32_t bit;
    } kSettable[] = {{'R', attrib::kReadOnly}, {'A', attrib::kArchive}, {'S', attrib::kSystem},
                     {'H', attrib::kHidden},   {'N', attrib::kNormal},  {'O', attrib::kOffline},
                     {'T', attrib::kTemporary}};
    bool adding = true;
    for (char c : text) {
        if (c == '+' || c == '-') {
            adding = c == '+';
            continue;
        }
        std::uint32_t bit = 0;
        for (const auto& entry : kSettable) {
            if (entry.letter == UpperAscii(c)) bit = entry.bit;
        }
        if (bit == 0) return false;
        (adding ? add : remove) |= bit;
    }
    return true;
}

int FileSetAttrib(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::uint32_t add = 0, remove = 0;
    bool ok =
        ParseAttributeLetters(args[1].AsText(), add, remove) &&
        ForEachMatch(engine, FullPathOf(engine, args[0].AsText()), args[2].AsInteger() == 1,
                     [&](const std::string& path) {
                         std::optional<std::uint32_t> now = engine.platform.files.Attributes(path);
                         if (!now) return false;
                         // Folder and compression bits are not set this way; "normal" only stands alone.
                         std::uint32_t bits =
                             ((*now | add) & ~remove) & ~(attrib::kDirectory | attrib::kCompressed);
                         if (bits != attrib::kNormal) bits &= ~attrib::kNormal;
                         return engine.platform.files.SetAttributes(path, bits == 0 ? attrib::kNormal : bits);
                     });
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

bool CreateFolders(CMarquel_Script& engine, const std::string& path, int depth = 0) {
    if (IsFolder(engine, path)) return true;
    std::string parent = FolderOf(path);
    if (depth < 256 && !parent.empty() && parent != path && !IsFolder(engine, parent) &&
        !CreateFolders(engine, parent, depth + 1)) {
        return false;
    }
    return engine.platform.files.CreateFolder(path);
}

int DirCreate(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    result.SetInteger(CreateFolders(engine, FullPathOf(engine, args[0].AsText())) ? 1 : 0);
    return kBuiltinOk;
}

int DirRemove(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::string path = FullPathOf(engine, args[0].AsText());
    bool ok = IsFolder(engine, path) && !IsRoot(path) &&
              (args[1].AsInteger() != 0 ? engine.platform.shellFiles.RemoveTree(path)
                                        : engine.platform.files.RemoveFolder(path));
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

// The checks DIRCOPY and DIRMOVE share: an existing source folder, a destination outside it, and an existing
// destination only with overwrite.
bool FolderTransferAllowed(CMarquel_Script& engine, const std::string& from, const std::string& to,
                           bool overwrite) {
    if (!IsFolder(engine, from) || Inside(to, from)) return false;
    return overwrite || !engine.platform.files.Attributes(to);
}

bool CopyFolder(CMarquel_Script& engine, const std::string& from, const std::string& to) {
    return CreateFolders(engine, to) && engine.platform.shellFiles.CopyTree(from, to);
}

int DirCopy(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::string from = FullPathOf(engine, args[0].AsText());
    std::string to = FullPathOf(engine, args[1].AsText());
    bool ok =
        FolderTransferAllowed(engine, from, to, args[2].AsInteger() != 0) && CopyFolder(engine, from, to);
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

int DirMove(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::string from = FullPathOf(engine, args[0].AsText());
    std::string to = FullPathOf(engine, args[1].AsText());
    bool ok = FolderTransferAllowed(engine, from, to, args[2].AsInteger() != 0) && !IsRoot(from);
    if (ok) {
        ok = engine.platform.files.SameVolume(from, to)
                 ? engine.platform.shellFiles.MoveTree(from, to)
                 : CopyFolder(engine, from, to) && engine.platform.shellFiles.RemoveTree(from);
    }
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

int FileRecycle(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    result.SetInteger(engine.platform.shellFiles.Recycle(FullPathOf(engine, args[0].AsText())) ? 1 : 0);
    return kBuiltinOk;
}

int FileRecycleEmpty(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::string root = args.Count() > 0 ? args[0].AsText() : std::string();
    if (!root.empty() && !IsPathSeparator(root.back())) root += "\\";
    result.SetInteger(engine.platform.shellFiles.EmptyRecycleBin(root) ? 1 : 0);
    return kBuiltinOk;
}

int FileChangeDir(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    result.SetInteger(engine.platform.system.SetCurrentFolder(args[0].AsText()) ? 1 : 0);
    return kBuiltinOk;
}

bool EndsWithLnk(const std::string& name) {
    return name.size() >= 4 &&
           EqualsIgnoringAsciiCase(std::string_view(name).substr(name.size() - 4), ".LNK");
}

int FileCreateShortcut(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::string link = args[1].AsText();
    if (!EndsWithLnk(link)) link += ".lnk";
    ShortcutInfo info;
    info.target = args[0].AsText();
    if (args.Count() > 2) info.workDir = args[2].AsText();
    if (args.Count() > 3) info.arguments = args[3].AsText();
    if (args.Count() > 4) info.description = args[4].AsText();
    if (args.Count() > 5) info.iconFile = args[5].AsText();
    if (args.Count() > 6 && !args[6].AsText().empty()) {
        if (std::optional<HotkeyKeys> keys = ParseHotkeyString(engine.platform.input, args[6].AsText())) {
            info.hotkey = static_cast<std::uint16_t>(keys->vk | (keys->shift ? 0x700 : 0x600));
        }
    }
    if (args.Count() > 7) info.iconIndex = args[7].AsInteger();
    if (args.Count() > 8) info.showState = args[8].AsInteger();
    result.SetInteger(engine.platform.shellFiles.CreateShortcut(link, info) ? 1 : 0);
    return kBuiltinOk;
}

int FileGetShortcut(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<ShortcutInfo> info = engine.platform.shellFiles.ReadShortcut(args[0].AsText());
    if (!info) {
        result.SetText("");
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    const std::int32_t size = 7;
    result.MakeArray(1, &size);
    result.Element(0).SetText(info->target);
    result.Element(1).SetText(info->workDir);
    result.Element(2).SetText(info->arguments);
    result.Element(3).SetText(info->description);
    result.Element(4).SetText(info->iconFile);
    result.Element(5).SetInteger(info->iconIndex);
    result.Element(6).SetInteger(info->showState);
    return kBuiltinOk;
}

int IniReadBuiltin(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    result.SetText(IniRead(engine.platform.files, FullPathOf(engine, args[0].AsText()), args[1].AsText(),
                           args[2].AsText(), args[3].AsText()));
    return kBuiltinOk;
}

int IniWriteBuiltin(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    bool ok = IniWrite(engine.platform.files, FullPathOf(engine, args[0].AsText()), args[1].AsText(),
                       args[2].AsText(), args[3].AsText());
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

int IniDeleteBuiltin(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    bool ok = IniDelete(engine.platform.files, FullPathOf(engine, args[0].AsText()), args[1].AsText(),
                        args[2].AsText());
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

constexpr BuiltinRow kRows[] = {
    {"FILECOPY", 2, 3, FileCopy},
    {"FILEMOVE", 2, 3, FileMove},
    {"FILEINSTALL", 2, 3, FileInstall},
    {"FILEDELETE", 1, 1, FileDelete},
    {"FILESETTIME", 2, 4, FileSetTime},
    {"FILESETATTRIB", 2, 3, FileSetAttrib},
    {"DIRCREATE", 1, 1, DirCreate},
    {"DIRREMOVE", 1, 2, DirRemove},
    {"DIRCOPY", 2, 3, DirCopy},
    {"DIRMOVE", 2, 3, DirMove},
    {"FILERECYCLE", 1, 1, FileRecycle},
    {"FILERECYCLEEMPTY", 0, 1, FileRecycleEmpty},
    {"FILECHANGEDIR", 1, 1, FileChangeDir},
    {"FILECREATESHORTCUT", 2, 9, FileCreateShortcut},
    {"FILEGETSHORTCUT", 1, 1, FileGetShortcut},
    {"INIREAD", 4, 4, IniReadBuiltin},
    {"INIWRITE", 4, 4, IniWriteBuiltin},
    {"INIDELETE", 3, 3, IniDeleteBuiltin},
};

}  // namespace

BuiltinFamily FileOperationBuiltins() {
    return kRows;
}

}  // namespace tavrix
