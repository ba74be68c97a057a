// File handles, reading and writing, searches and the facts of one file.
#include <algorithm>
#include <cstdio>

#include "platform/path.h"
#include "script/builtins/builtins_system.h"
#include "script/engine.h"

namespace tavrix {

namespace {

constexpr std::size_t kMaxLineLength = 65534;

// A count or line number of a script as a whole number in a safe range (NaN and negatives are 0).
std::uint64_t ClampedCount(double value) {
    if (!(value >= 1)) return 0;
    return value >= 4e18 ? std::uint64_t{4'000'000'000'000'000'000} : static_cast<std::uint64_t>(value);
}

// A handle number; anything outside the table reads as -1.
std::int64_t HandleNumber(const ScriptValue& arg) {
    double value = arg.AsNumber();
    return (value >= 0 && value < kFileHandleSlots) ? static_cast<std::int64_t>(value) : -1;
}

int BadHandle(CMarquel_Script& engine) {
    engine.ReportError(sysmsg::kBadFileHandle);
    return kBuiltinFailed;
}

// The stream a read or write built-in works on: a handle's, or a file opened for this call alone.
struct StreamArgument {
    FileStream* stream = nullptr;
    std::unique_ptr<FileStream> owned;
    bool fatal = false;  // a bad handle, already reported
};

StreamArgument ResolveStream(CMarquel_Script& engine, const ScriptValue& arg, StreamMode modeForName) {
    StreamArgument out;
    if (arg.IsString()) {
        out.owned = engine.platform.files.OpenStream(arg.AsText(), modeForName);
        out.stream = out.owned.get();
        return out;
    }
    FileSlot* slot = engine.systemState.files.Find(HandleNumber(arg));
    if (!slot || !slot->stream) {
        BadHandle(engine);
        out.fatal = true;
        return out;
    }
    out.stream = slot->stream.get();
    return out;
}

// One line: ends at LF, CR LF or a lone CR, which are not part of it; nullopt at the end of the file.
std::optional<std::string> ReadLine(FileStream& stream) {
    int c = stream.ReadByte();
    if (c < 0) return std::nullopt;
    std::string line;
    while (c >= 0 && c != '\n') {
        if (c == '\r') {
            int next = stream.ReadByte();
            if (next >= 0 && next != '\n') stream.PushBack(next);
            break;
        }
        if (line.size() < kMaxLineLength) line += static_cast<char>(c);
        c = stream.ReadByte();
    }
    return line;
}

int FileOpen(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<int> slot = engine.systemState.files.FreeSlot();
    if (!slot) {
        engine.ReportError(sysmsg::kTooManyFiles);
        return kBuiltinFailed;
    }
    int mode = args[1].AsInteger();
    result.SetInteger(-1);
    if (mode < 0 || mode > 2) return kBuiltinOk;
    std::unique_ptr<FileStream> stream =
        engine.platform.files.OpenStream(args[0].AsText(), static_cast<StreamMode>(mode));
    if (!stream) return kBuiltinOk;
    engine.systemState.files.At(*slot).stream = std::move(stream);
    result.SetInteger(*slot);
    return kBuiltinOk;
}

int FileClose(CMarquel_Script& engine, const ArgumentList& args, ScriptValue&) {
    FileSlot* slot = engine.systemState.files.Find(HandleNumber(args[0]));
    if (!slot) return BadHandle(engine);
    slot->stream.reset();
    slot->search.reset();
    return kBuiltinOk;
}

// The stream of a read built-in when it is open for reading; else ERROR 1 (and `fatal` after a bad handle).
StreamArgument ReadableStream(CMarquel_Script& engine, const ScriptValue& arg, ScriptValue& result) {
    result.SetText("");
    StreamArgument file = ResolveStream(engine, arg, StreamMode::Read);
    if (!file.fatal && (!file.stream || file.stream->mode() != StreamMode::Read)) {
        engine.errorCode = 1;
        file.stream = nullptr;
    }
    return file;
}

int FileReadLine(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    StreamArgument file = ReadableStream(engine, args[0], result);
    if (file.fatal) return kBuiltinFailed;
    if (!file.stream) return kBuiltinOk;
    std::optional<std::string> line;
    if (args.Count() == 2) {
        // Line n from the start; numbers below 1 read the first line.
        std::uint64_t n = std::max<std::uint64_t>(ClampedCount(args[1].AsNumber()), 1);
        file.stream->Rewind();
        for (std::uint64_t i = 0; i < n; ++i) {
            line = ReadLine(*file.stream);
            if (!line) break;
        }
    } else {
        line = ReadLine(*file.stream);
    }
    if (!line) {
        engine.errorCode = -1;
        return kBuiltinOk;
    }
    result.SetText(*line);
    return kBuiltinOk;
}

int FileRead(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    StreamArgument file = ReadableStream(engine, args[0], result);
    if (file.fatal) return kBuiltinFailed;
    if (!file.stream) return kBuiltinOk;
    std::string bytes = file.stream->Read(ClampedCount(args[1].AsNumber()));
    if (bytes.empty()) engine.errorCode = -1;
    result.SetText(std::move(bytes));
    return kBuiltinOk;
}

int WriteText(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result, bool lineEnd) {
    StreamArgument file = ResolveStream(engine, args[0], StreamMode::Append);
    if (file.fatal) return kBuiltinFailed;
    if (!file.stream || file.stream->mode() == StreamMode::Read) {
        result.SetInteger(0);
        return kBuiltinOk;
    }
    std::string text = args[1].AsText();
    if (lineEnd && (text.empty() || (text.back() != '\r' && text.back() != '\n'))) text += "\r\n";
    if (!file.stream->Write(text)) result.SetInteger(0);
    return kBuiltinOk;
}

int FileWrite(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return WriteText(engine, args, result, false);
}

int FileWriteLine(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return WriteText(engine, args, result, true);
}

int FileFindFirstFile(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::unique_ptr<FileSearch> search = engine.platform.files.Find(args[0].AsText());
    result.SetInteger(-1);
    if (!search) return kBuiltinOk;
    std::optional<int> slot = engine.systemState.files.FreeSlot();
    if (!slot) {
        engine.ReportError(sysmsg::kTooManyFiles);
        return kBuiltinFailed;
    }
    engine.systemState.files.At(*slot).search = std::move(search);
    result.SetInteger(*slot);
    return kBuiltinOk;
}

int FileFindNextFile(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    FileSlot* slot = engine.systemState.files.Find(HandleNumber(args[0]));
    if (!slot || !slot->search) return BadHandle(engine);
    result.SetText("");
    if (std::optional<FoundFile> found = slot->search->Next()) {
        result.SetText(found->name);
    } else {
        engine.errorCode = 1;
    }
    return kBuiltinOk;
}

int FileExists(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::string path = args[0].AsText();
    bool exists =
        engine.platform.files.Find(path) != nullptr || engine.platform.files.Attributes(path).has_value();
    result.SetInteger(exists ? 1 : 0);
    return kBuiltinOk;
}

int FileGetSize(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::unique_ptr<FileSearch> search = engine.platform.files.Find(args[0].AsText());
    std::optional<FoundFile> first = search ? search->Next() : std::nullopt;
    if (!first) {
        result.SetInteger(0);
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    result.SetNumber(static_cast<double>(first->size));
    return kBuiltinOk;
}

FileTimeKind TimeKindOf(const ArgumentList& args, std::size_t index) {
    int which = args.Count() > index ? args[index].AsInteger() : 0;
    return (which >= 0 && which <= 2) ? static_cast<FileTimeKind>(which) : FileTimeKind::Modified;
}

std::string Format(const char* format, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

int FileGetTime(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<FileStamp> stamp = engine.platform.files.ReadTime(args[0].AsText(), TimeKindOf(args, 1));
    if (!stamp) {
        result.SetText("");
        engine.errorCode = 1;
        return kBuiltinOk;
    }
    const std::int32_t size = 6;
    result.MakeArray(1, &size);
    const int fields[6] = {stamp->year, stamp->month, stamp->day, stamp->hour, stamp->minute, stamp->second};
    for (int i = 0; i < 6; ++i) result.Element(i).SetText(Format(i == 0 ? "%4d" : "%02d", fields[i]));
    return kBuiltinOk;
}

// Attribute letters in the order FILEGETATTRIB reports them.
struct AttributeLetter {
    char letter;
    std::uint32_t bit;
    bool settable;
};
constexpr AttributeLetter kAttributeLetters[] = {
    {'R', attrib::kReadOnly, true}, {'A', attrib::kArchive, true},     {'S', attrib::kSystem, true},
    {'H', attrib::kHidden, true},   {'N', attrib::kNormal, true},      {'D', attrib::kDirectory, false},
    {'O', attrib::kOffline, true},  {'C', attrib::kCompressed, false}, {'T', attrib::kTemporary, true},
};

int FileGetAttrib(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<std::uint32_t> bits = engine.platform.files.Attributes(args[0].AsText());
    std::string letters;
    if (bits) {
        for (const AttributeLetter& a : kAttributeLetters) {
            if (*bits & a.bit) letters += a.letter;
        }
    } else {
        engine.errorCode = 1;
    }
    result.SetText(letters);
    return kBuiltinOk;
}

int FileGetVersion(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<std::array<std::uint16_t, 4>> version =
        engine.platform.shellFiles.FileVersion(args[0].AsText());
    if (!version) {
        engine.errorCode = 1;
        result.SetText("0.0.0.0");
        return kBuiltinOk;
    }
    result.SetText(std::to_string((*version)[0]) + "." + std::to_string((*version)[1]) + "." +
                   std::to_string((*version)[2]) + "." + std::to_string((*version)[3]));
    return kBuiltinOk;
}

int NameOrArgument(CMarquel_Script& engine, const ScriptValue& arg, const std::optional<std::string>& name,
                   ScriptValue& result) {
    if (name) {
        result.SetText(*name);
    } else {
        result.SetText(arg.AsText());
        engine.errorCode = 1;
    }
    return kBuiltinOk;
}

int FileGetLongName(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return NameOrArgument(engine, args[0], engine.platform.shellFiles.LongName(args[0].AsText()), result);
}

int FileGetShortName(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return NameOrArgument(engine, args[0], engine.platform.shellFiles.ShortName(args[0].AsText()), result);
}

constexpr BuiltinRow kRows[] = {
    {"FILEOPEN", 2, 2, FileOpen},
    {"FILECLOSE", 1, 1, FileClose},
    {"FILEREADLINE", 1, 2, FileReadLine},
    {"FILEREAD", 2, 2, FileRead},
    {"FILEWRITE", 2, 2, FileWrite},
    {"FILEWRITELINE", 2, 2, FileWriteLine},
    {"FILEFINDFIRSTFILE", 1, 1, FileFindFirstFile},
    {"FILEFINDNEXTFILE", 1, 1, FileFindNextFile},
    {"FILEEXISTS", 1, 1, FileExists},
    {"FILEGETSIZE", 1, 1, FileGetSize},
    {"FILEGETTIME", 1, 2, FileGetTime},
    {"FILEGETATTRIB", 1, 1, FileGetAttrib},
    {"FILEGETVERSION", 1, 1, FileGetVersion},
    {"FILEGETLONGNAME", 1, 1, FileGetLongName},
    {"FILEGETSHORTNAME", 1, 1, FileGetShortName},
};

}  // namespace

std::string FullPathOf(CMarquel_Script& engine, const std::string& path) {
    return WithoutTrailingSeparator(engine.platform.system.FullPath(path));
}

BuiltinFamily FileBuiltins() {
    return kRows;
}

}  // namespace tavrix
