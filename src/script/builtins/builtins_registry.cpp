// REGREAD, REGWRITE, REGDELETE, REGENUMKEY and REGENUMVAL: the key text, value types and result codes.
#include <cstdint>
#include <optional>

#include "base/ascii_case.h"
#include "base/code_page_1252.h"
#include "script/builtins/builtins_system.h"
#include "script/engine.h"

namespace tavrix {

namespace {

constexpr std::size_t kReadBuffer = 65535;
constexpr std::size_t kMaxMultiBytes = 65536;
constexpr std::size_t kMaxBinaryBytes = 65535;

struct RootName {
    const char* longName;
    const char* shortName;
    RegistryRoot root;
};
constexpr RootName kRoots[] = {
    {"HKEY_LOCAL_MACHINE", "HKLM", RegistryRoot::LocalMachine},
    {"HKEY_CLASSES_ROOT", "HKCR", RegistryRoot::ClassesRoot},
    {"HKEY_CURRENT_CONFIG", "HKCC", RegistryRoot::CurrentConfig},
    {"HKEY_CURRENT_USER", "HKCU", RegistryRoot::CurrentUser},
    {"HKEY_USERS", "HKU", RegistryRoot::Users},
};

// "[\\computer\]root[\subkey]"; nullopt when the root is not one of the five.
std::optional<RegistryKeyPath> ParseKeyText(const std::string& text) {
    RegistryKeyPath key;
    std::size_t pos = 0;
    if (text.compare(0, 2, "\\\\") == 0) {
        std::size_t end = text.find('\\', 2);
        key.computer = text.substr(2, end == std::string::npos ? std::string::npos : end - 2);
        pos = end == std::string::npos ? text.size() : end + 1;
    }
    std::size_t rootEnd = text.find('\\', pos);
    std::string root =
        UpperCase1252(text.substr(pos, rootEnd == std::string::npos ? std::string::npos : rootEnd - pos));
    key.subkey = rootEnd == std::string::npos ? std::string() : text.substr(rootEnd + 1);
    while (!key.subkey.empty() && key.subkey.back() == '\\') key.subkey.pop_back();
    for (const RootName& name : kRoots) {
        if (root == name.longName || root == name.shortName) {
            key.root = name.root;
            return key;
        }
    }
    return std::nullopt;
}

// Parses the key or reports the fatal error of an unknown root.
std::optional<RegistryKeyPath> KeyArgument(CMarquel_Script& engine, const ScriptValue& arg) {
    std::optional<RegistryKeyPath> key = ParseKeyText(arg.AsText());
    if (!key) engine.ReportError(sysmsg::kRegistry);
    return key;
}

std::string UpTo(const std::string& data, std::size_t from, std::size_t& end) {
    end = data.find('\0', from);
    if (end == std::string::npos) end = data.size();
    return data.substr(from, end - from);
}

std::string MultiText(const std::string& data) {
    std::string text;
    std::size_t pos = 0;
    bool first = true;
    while (pos < data.size()) {
        std::size_t end = 0;
        std::string part = UpTo(data, pos, end);
        if (part.empty()) break;  // the terminators at the end
        if (!first) text += "\n";
        text += part;
        first = false;
        pos = end + 1;
    }
    return text;
}

std::string HexText(const std::string& data) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (char ch : data) {
        auto c = static_cast<unsigned char>(ch);
        text += kDigits[c >> 4];
        text += kDigits[c & 15];
    }
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = UpperAscii(c);
    return (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
}

std::optional<std::string> BinaryFromHex(const std::string& text) {
    if (text.size() % 2 != 0 || text.size() / 2 > kMaxBinaryBytes) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = HexValue(text[i]);
        int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

int RegRead(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<RegistryKeyPath> key = KeyArgument(engine, args[0]);
    if (!key) return kBuiltinFailed;
    result.SetText("");
    RegistryValue value = engine.platform.registry.ReadValue(*key, args[1].AsText(), kReadBuffer);
    if (value.status != RegStatus::Ok) {
        engine.errorCode = value.status == RegStatus::NoKey ? 1 : -1;
        return kBuiltinOk;
    }
    std::size_t end = 0;
    switch (value.type) {
        case regtype::kSz:
        case regtype::kExpandSz:
            result.SetText(UpTo(value.data, 0, end));
            break;
        case regtype::kMultiSz:
            result.SetText(MultiText(value.data));
            break;
        case regtype::kBinary:
            result.SetText(HexText(value.data));
            break;
        case regtype::kDword: {
            std::uint32_t number = 0;
            for (std::size_t i = 0; i < 4 && i < value.data.size(); ++i) {
                number |= std::uint32_t(static_cast<unsigned char>(value.data[i])) << (8 * i);
            }
            result.SetNumber(number);
            break;
        }
        default:
            engine.errorCode = -2;
            break;
    }
    return kBuiltinOk;
}

// The bytes of a value of the named type; nullopt with `known` false for a type not in the list.
std::optional<std::string> ValueBytes(const std::string& type, const ScriptValue& value, std::uint32_t& code,
                                      bool& known) {
    known = true;
    std::string text = value.AsText();
    if (type == "REG_SZ" || type == "REG_EXPAND_SZ") {
        code = type == "REG_SZ" ? regtype::kSz : regtype::kExpandSz;
        return text + std::string(1, '\0');
    }
    if (type == "REG_MULTI_SZ") {
        code = regtype::kMultiSz;
        for (char& c : text) {
            if (c == '\n') c = '\0';
        }
        text += std::string(2, '\0');
        if (text.size() > kMaxMultiBytes) return std::nullopt;
        return text;
    }
    if (type == "REG_DWORD") {
        code = regtype::kDword;
        // Whole numbers keep their low 32 bits, so 4294967295 and -1 store the same DWORD.
        double whole = value.AsNumber();
        bool inRange = whole > -9.2e18 && whole < 9.2e18;
        auto number = static_cast<std::uint32_t>(inRange ? static_cast<std::int64_t>(whole) : 0);
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(i)] = static_cast<char>((number >> (8 * i)) & 0xff);
        return bytes;
    }
    if (type == "REG_BINARY") {
        code = regtype::kBinary;
        return BinaryFromHex(text);
    }
    known = false;
    return std::nullopt;
}

int RegWrite(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<RegistryKeyPath> key = KeyArgument(engine, args[0]);
    if (!key) return kBuiltinFailed;
    if (args.Count() == 1) {
        result.SetInteger(engine.platform.registry.CreateKey(*key) ? 1 : 0);
        return kBuiltinOk;
    }
    result.SetInteger(0);
    if (args.Count() != 4) return kBuiltinOk;
    std::uint32_t code = 0;
    bool known = true;
    std::optional<std::string> bytes = ValueBytes(UpperCase1252(args[2].AsText()), args[3], code, known);
    if (!known) {
        engine.ReportError(sysmsg::kRegistry);
        return kBuiltinFailed;
    }
    if (bytes && engine.platform.registry.WriteValue(*key, args[1].AsText(), code, *bytes))
        result.SetInteger(1);
    return kBuiltinOk;
}

int RegDelete(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    std::optional<RegistryKeyPath> key = KeyArgument(engine, args[0]);
    if (!key) return kBuiltinFailed;
    RegDeleteResult outcome = args.Count() == 1
                                  ? engine.platform.registry.DeleteKey(*key)
                                  : engine.platform.registry.DeleteValue(*key, args[1].AsText());
    result.SetInteger(outcome == RegDeleteResult::Deleted ? 1 : outcome == RegDeleteResult::NotFound ? 0 : 2);
    return kBuiltinOk;
}

int Enumerate(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result, bool values) {
    std::optional<RegistryKeyPath> key = KeyArgument(engine, args[0]);
    if (!key) return kBuiltinFailed;
    result.SetText("");
    double instance = args[1].AsNumber();
    RegistryName name;
    if (instance >= 1 && instance <= 4294967295.0) {
        auto index = static_cast<std::uint32_t>(instance - 1);
        name = values ? engine.platform.registry.EnumValue(*key, index)
                      : engine.platform.registry.EnumKey(*key, index);
    } else {
        // No such instance; whether the key opens still decides the code.
        name = values ? engine.platform.registry.EnumValue(*key, 0xffffffffu)
                      : engine.platform.registry.EnumKey(*key, 0xffffffffu);
        if (name.status == RegStatus::Ok) name.status = RegStatus::NoItem;
    }
    if (name.status != RegStatus::Ok) {
        engine.errorCode = name.status == RegStatus::NoKey ? 1 : -1;
        return kBuiltinOk;
    }
    result.SetText(name.name);
    return kBuiltinOk;
}

int RegEnumKey(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return Enumerate(engine, args, result, false);
}

int RegEnumVal(CMarquel_Script& engine, const ArgumentList& args, ScriptValue& result) {
    return Enumerate(engine, args, result, true);
}

constexpr BuiltinRow kRows[] = {
    {"REGREAD", 2, 2, RegRead},       {"REGWRITE", 1, 4, RegWrite},     {"REGDELETE", 1, 2, RegDelete},
    {"REGENUMKEY", 2, 2, RegEnumKey}, {"REGENUMVAL", 2, 2, RegEnumVal},
};

}  // namespace

BuiltinFamily RegistryBuiltins() {
    return kRows;
}

}  // namespace tavrix
