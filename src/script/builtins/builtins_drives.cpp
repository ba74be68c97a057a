// The drive built-ins and CDTRAY. Every path gets its trailing backslash before the query.

#include "base/code_page_1252.h"
#include "platform/path.h"
#include "script/builtins/builtins_system.h"
#include "script/engine.h"

namespace tavrix {

namespace {

constexpr double kBytesPerMiB = 1048576.0;

struct TypeName {
    int type;
    const char* name;      // as DRIVEGETTYPE answers
    const char* listName;  // as DRIVEGETDRIVE takes it
};
constexpr TypeName kTypes[] = {
    {drivetype::kRemovable, "Removable", "removable"}, {drivetype::kFixed, "Fixed", "fixed"},
    {drivetype::kRemote, "Network", "network"},        {drivetype::kCdrom, "CDROM", "cdrom"},
    {drivetype::kRamDisk, "RAMDisk", "ramdisk"},       {drivetype::kUnknown, "Unknown", "unknown"},
};

std::string Root(const ScriptValue& arg) {
    std::string root = arg.AsText();
    if (root.empty() || !IsPathSeparator(root.back())) root += "\\";
    return root;
}

int Failure(CMarquel_Script& engine, ScriptValue& result) {
    engine.errorCode = 1;
    result.SetText("");
    return kBuiltinOk;
}

int DriveGetDrive(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::string wanted = UpperCase1252(args[0].AsText());
    bool all = wanted == "ALL";
    int type = -1;
    for (const TypeName& t : kTypes) {
        if (UpperCase1252(t.listName) == wanted) type = t.type;
    }
    if (!all && type < 0) return Failure(engine, result);
    std::vector<std::string> drives;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        std::string drive = std::string(1, letter) + ":";
        int found = engine.platform.drives.DriveType(drive + "\\");
        if (all ? found != drivetype::kNoRootDir : found == type) drives.push_back(drive);
    }
    if (drives.empty()) return Failure(engine, result);
    const std::int32_t size = static_cast<std::int32_t>(drives.size() + 1);
    result.MakeArray(1, &size);
    result.Element(0).SetInteger(static_cast<std::int32_t>(drives.size()));
    for (std::size_t i = 0; i < drives.size(); ++i)
        result.Element(static_cast<std::int64_t>(i + 1)).SetText(drives[i]);
    return kBuiltinOk;
}

int DriveGetType(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    int type = engine.platform.drives.DriveType(Root(args[0]));
    if (type == drivetype::kNoRootDir) return Failure(engine, result);
    result.SetText("Unknown");
    for (const TypeName& t : kTypes) {
        if (t.type == type) result.SetText(t.name);
    }
    return kBuiltinOk;
}

int DriveStatus(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    static constexpr const char* kNames[] = {"READY", "INVALID", "READONLY", "NOTREADY", "UNKNOWN"};
    DriveState state = engine.platform.drives.Status(Root(args[0]));
    result.SetText(kNames[static_cast<int>(state)]);
    if (state != DriveState::Ready) engine.errorCode = 1;
    return kBuiltinOk;
}

int TextOrFailure(CMarquel_Script& engine, const std::optional<std::string>& text, ScriptValue& result) {
    if (!text) return Failure(engine, result);
    result.SetText(*text);
    return kBuiltinOk;
}

int DriveGetFileSystem(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return TextOrFailure(engine, engine.platform.drives.FileSystem(Root(args[0])), result);
}

int DriveGetLabel(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return TextOrFailure(engine, engine.platform.drives.Label(Root(args[0])), result);
}

int DriveGetSerial(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<std::uint32_t> serial = engine.platform.drives.Serial(Root(args[0]));
    return TextOrFailure(engine, serial ? std::optional<std::string>(std::to_string(*serial)) : std::nullopt,
                         result);
}

int DriveSetLabel(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    result.SetInteger(engine.platform.drives.SetLabel(Root(args[0]), args[1].AsText()) ? 1 : 0);
    return kBuiltinOk;
}

int Space(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result, bool total) {
    std::optional<DriveSpace> space = engine.platform.drives.Space(Root(args[0]));
    if (!space) {
        engine.errorCode = 1;
        result.SetInteger(0);
        return kBuiltinOk;
    }
    result.SetNumber(static_cast<double>(total ? space->totalBytes : space->freeBytes) / kBytesPerMiB);
    return kBuiltinOk;
}

int DriveSpaceTotal(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return Space(engine, args, result, true);
}

int DriveSpaceFree(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return Space(engine, args, result, false);
}

// The ERROR values of a failed connection, by the system's error code.
int MapErrorOf(std::uint32_t code) {
    switch (code) {
        case 5:
            return 2;
        case 85:
        case 1202:
            return 3;
        case 1200:
            return 4;
        case 67:
            return 5;
        case 86:
            return 6;
        default:
            return 1;
    }
}

int DriveMapAdd(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    MapRequest request;
    std::string device = args[0].AsText();
    bool chooseAny = device == "*";
    request.device = (chooseAny || device.empty()) ? std::string() : device;
    request.printer = UpperCase1252(device.substr(0, 3)) == "LPT";
    request.share = args[1].AsText();
    request.flags = static_cast<std::uint32_t>(args[2].AsInteger()) | (chooseAny ? 0x80u : 0u);
    if (engine.os.ntPlatform && args.Count() >= 4) {
        request.withUser = true;
        request.user = args[3].AsText();
        request.withPassword = args.Count() == 5;
        if (request.withPassword) request.password = args[4].AsText();
    }
    MapResult mapped = engine.platform.drives.MapAdd(request);
    if (mapped.error != 0) {
        result.SetInteger(0);
        engine.errorCode = MapErrorOf(mapped.error);
        return kBuiltinOk;
    }
    if (chooseAny) result.SetText(mapped.device);
    return kBuiltinOk;
}

int DriveMapDel(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    result.SetInteger(engine.platform.drives.MapDelete(args[0].AsText()) ? 1 : 0);
    return kBuiltinOk;
}

int DriveMapGet(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return TextOrFailure(engine, engine.platform.drives.MapGet(args[0].AsText()), result);
}

int CdTray(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    // The two states are ASCII words, so casing by the code page answers as an ASCII fold would.
    std::string state = LowerCase1252(args[1].AsText());
    if (state == "close") state = "closed";
    bool ok =
        (state == "open" || state == "closed") && engine.platform.drives.CdTray(args[0].AsText(), state);
    result.SetInteger(ok ? 1 : 0);
    return kBuiltinOk;
}

constexpr BuiltinRow kRows[] = {
    {"DRIVEGETDRIVE", 1, 1, DriveGetDrive},
    {"DRIVEGETTYPE", 1, 1, DriveGetType},
    {"DRIVESTATUS", 1, 1, DriveStatus},
    {"DRIVEGETFILESYSTEM", 1, 1, DriveGetFileSystem},
    {"DRIVEGETLABEL", 1, 1, DriveGetLabel},
    {"DRIVEGETSERIAL", 1, 1, DriveGetSerial},
    {"DRIVESETLABEL", 2, 2, DriveSetLabel},
    {"DRIVESPACETOTAL", 1, 1, DriveSpaceTotal},
    {"DRIVESPACEFREE", 1, 1, DriveSpaceFree},
    {"DRIVEMAPADD", 2, 5, DriveMapAdd},
    {"DRIVEMAPDEL", 1, 1, DriveMapDel},
    {"DRIVEMAPGET", 1, 1, DriveMapGet},
    {"CDTRAY", 2, 2, CdTray},
};

}  // namespace

BuiltinFamily DriveBuiltins() {
    return kRows;
}

}  // namespace tavrix
