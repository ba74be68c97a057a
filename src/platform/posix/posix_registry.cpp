#include "platform/posix/posix_registry.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/ascii_case.h"
#include "platform/posix/posix_files.h"

namespace tavrix {

namespace {

// The file: a comment line, then per key a line "[" root "\" path "]" and its values as
// name "=" type ":" hexadecimal bytes. Names and paths escape every byte outside printable ASCII and the
// characters of the syntax as "%" and two hexadecimal digits, so any 8-bit name survives.
constexpr const char* kHeader = "; Tavrix registry. One [key] line per key, then name=type:hex per value.";
constexpr const char* kRootNames[] = {"HKLM", "HKCR", "HKCC", "HKCU", "HKU"};
constexpr char kHex[] = "0123456789ABCDEF";

std::string Folded(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = UpperAscii(c);
    return out;
}

bool NeedsEscape(unsigned char c) {
    return c <= 0x20 || c >= 0x7f || c == '%' || c == '=' || c == '[' || c == ']';
}

std::string Escape(const std::string& text) {
    std::string out;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        int high = HexDigit(text[i + 1]);
        int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::string ToHex(const std::string& bytes) {
    std::string out;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

std::optional<std::string> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]);
        int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

struct StoredValue {
    std::string name;
    std::uint32_t type = 0;
    std::string data;
};

struct StoredKey {
    std::string path;  // root name, backslash, subkey as first written
    std::vector<StoredValue> values;
};

// Every key by its case-folded path, so that map order is name order and lookups ignore case.
class Store {
  public:
    static std::string PathOf(const RegistryKeyPath& key) {
        std::string path = kRootNames[static_cast<int>(key.root)];
        if (!key.subkey.empty()) path += "\\" + key.subkey;
        return path;
    }

    void Parse(const std::string& text) {
        StoredKey* current = nullptr;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            pos = end == std::string::npos ? text.size() : end + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
                std::optional<std::string> path = Unescape(line.substr(1, line.size() - 2));
                current = path ? &Insert(*path) : nullptr;
                continue;
            }
            std::size_t eq = line.find('=');
            std::size_t colon = line.find(':', eq == std::string::npos ? 0 : eq);
            if (!current || eq == std::string::npos || colon == std::string::npos) continue;
            std::optional<std::string> name = Unescape(line.substr(0, eq));
            std::optional<std::string> data = FromHex(line.substr(colon + 1));
            std::string typeText = line.substr(eq + 1, colon - eq - 1);
            if (!name || !data || typeText.empty() ||
                typeText.find_first_not_of("0123456789") != std::string::npos || typeText.size() > 9) {
                continue;
            }
            current->values.push_back({*name, static_cast<std::uint32_t>(std::stoul(typeText)), *data});
        }
    }

    std::string Serialize() const {
        std::string out = std::string(kHeader) + "\n";
        for (const auto& [folded, key] : keys_) {
            out += "[" + Escape(key.path) + "]\n";
            for (const StoredValue& value : key.values) {
                out += Escape(value.name) + "=" + std::to_string(value.type) + ":" + ToHex(value.data) + "\n";
            }
        }
        return out;
    }

    StoredKey* Find(const std::string& path) {
        auto it = keys_.find(Folded(path));
        return it == keys_.end() ? nullptr : &it->second;
    }

    // Adds the key and its missing ancestors; answers the key.
    StoredKey& Insert(const std::string& path) {
        for (std::size_t sep = path.find('\\'); sep != std::string::npos; sep = path.find('\\', sep + 1)) {
            std::string ancestor = path.substr(0, sep);
            keys_.try_emplace(Folded(ancestor), StoredKey{ancestor, {}});
        }
        return keys_.try_emplace(Folded(path), StoredKey{path, {}}).first->second;
    }

    // The direct subkeys of `path`, in name order.
    std::vector<std::string> SubkeyNames(const std::string& path) const {
        std::string prefix = Folded(path) + "\\";
        std::vector<std::string> names;
        for (auto it = keys_.lower_bound(prefix); it != keys_.end(); ++it) {
            if (it->first.compare(0, prefix.size(), prefix) != 0) break;
            if (it->first.find('\\', prefix.size()) == std::string::npos) {
                names.push_back(it->second.path.substr(prefix.size()));
            }
        }
        return names;
    }

    void EraseTree(const std::string& path) {
        std::string folded = Folded(path);
        std::string prefix = folded + "\\";
        keys_.erase(folded);
        auto it = keys_.lower_bound(prefix);
        while (it != keys_.end() && it->first.compare(0, prefix.size(), prefix) == 0) it = keys_.erase(it);
    }

  private:
    std::map<std::string, StoredKey> keys_;
};

std::vector<StoredValue>::iterator FindValue(StoredKey& key, const std::string& name) {
    std::string folded = Folded(name);
    for (auto it = key.values.begin(); it != key.values.end(); ++it) {
        if (Folded(it->name) == folded) return it;
    }
    return key.values.end();
}

// A key of this computer: Linux has no remote registries to connect to.
bool Local(const RegistryKeyPath& key) {
    return key.computer.empty();
}

void MakeParents(const std::string& filePath) {
    for (std::size_t sep = filePath.find('/', 1); sep != std::string::npos;
         sep = filePath.find('/', sep + 1)) {
        ::mkdir(filePath.substr(0, sep).c_str(), 0700);
    }
}

Store Load(const std::string& filePath) {
    Store store;
    PosixFiles files;
    if (std::optional<std::string> text = files.ReadAll(filePath)) store.Parse(*text);
    return store;
}

bool Save(const std::string& filePath, const Store& store) {
    MakeParents(filePath);
    PosixFiles files;
    return files.WriteAllAtomic(filePath, store.Serialize());
}

}  // namespace

PosixRegistry::PosixRegistry(std::string filePath) : filePath_(ToPosixPath(filePath)) {}

std::string PosixRegistry::DefaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config && *config) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.config";
    }
    return base + "/tavrix/registry";
}

RegistryValue PosixRegistry::ReadValue(const RegistryKeyPath& key, const std::string& name,
                                       std::size_t maxBytes) {
    if (!Local(key)) return {};
    Store store = Load(filePath_);
    StoredKey* stored =
        key.subkey.empty() ? &store.Insert(Store::PathOf(key)) : store.Find(Store::PathOf(key));
    if (!stored) return {};
    auto it = FindValue(*stored, name);
    if (it == stored->values.end() || it->data.size() > maxBytes) return {RegStatus::NoItem, 0, {}};
    return {RegStatus::Ok, it->type, it->data};
}

bool PosixRegistry::CreateKey(const RegistryKeyPath& key) {
    if (!Local(key)) return false;
    Store store = Load(filePath_);
    store.Insert(Store::PathOf(key));
    return Save(filePath_, store);
}

bool PosixRegistry::WriteValue(const RegistryKeyPath& key, const std::string& name, std::uint32_t type,
                               const std::string& data) {
    if (!Local(key)) return false;
    Store store = Load(filePath_);
    StoredKey& stored = store.Insert(Store::PathOf(key));
    auto it = FindValue(stored, name);
    if (it == stored.values.end()) {
        stored.values.push_back({name, type, data});
    } else {
        it->type = type;
        it->data = data;
    }
    return Save(filePath_, store);
}

RegDeleteResult PosixRegistry::DeleteKey(const RegistryKeyPath& key) {
    if (!Local(key)) return RegDeleteResult::NotFound;
    // A root is not a key that can go away.
    if (key.subkey.empty()) return RegDeleteResult::Failed;
    Store store = Load(filePath_);
    if (!store.Find(Store::PathOf(key))) return RegDeleteResult::NotFound;
    store.EraseTree(Store::PathOf(key));
    return Save(filePath_, store) ? RegDeleteResult::Deleted : RegDeleteResult::Failed;
}

RegDeleteResult PosixRegistry::DeleteValue(const RegistryKeyPath& key, const std::string& name) {
    if (!Local(key)) return RegDeleteResult::NotFound;
    Store store = Load(filePath_);
    StoredKey* stored = store.Find(Store::PathOf(key));
    if (!stored) return RegDeleteResult::NotFound;
    auto it = FindValue(*stored, name);
    if (it == stored->values.end()) return RegDeleteResult::NotFound;
    stored->values.erase(it);
    return Save(filePath_, store) ? RegDeleteResult::Deleted : RegDeleteResult::Failed;
}

RegistryName PosixRegistry::EnumKey(const RegistryKeyPath& key, std::uint32_t index) {
    if (!Local(key)) return {};
    Store store = Load(filePath_);
    if (!key.subkey.empty() && !store.Find(Store::PathOf(key))) return {};
    std::vector<std::string> names = store.SubkeyNames(Store::PathOf(key));
    if (index >= names.size()) return {RegStatus::NoItem, {}};
    return {RegStatus::Ok, names[index]};
}

RegistryName PosixRegistry::EnumValue(const RegistryKeyPath& key, std::uint32_t index) {
    if (!Local(key)) return {};
    Store store = Load(filePath_);
    StoredKey* stored =
        key.subkey.empty() ? &store.Insert(Store::PathOf(key)) : store.Find(Store::PathOf(key));
    if (!stored) return {};
    if (index >= stored->values.size()) return {RegStatus::NoItem, {}};
    return {RegStatus::Ok, stored->values[index].name};
}

}  // namespace tavrix
