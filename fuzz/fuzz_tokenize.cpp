// Any bytes as one script line: the lexer answers tokens or a lexical error, never a crash or a read outside
// the line. The first byte chooses whether string literals expand environment variables.
#include <cstdint>
#include <optional>
#include <string>

#include "script/lexer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    tavrix::LexSettings settings;
    settings.expandEnvStrings = (data[0] & 1) != 0;
    settings.environment = [](const std::string& name) -> std::optional<std::string> {
        if (name.size() % 3 == 0) return std::nullopt;
        return std::string(name.size() * 7, '%');
    };
    std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
    tavrix::TokenList tokens;
    tavrix::TokenizeLine(line, tokens, settings);
    return 0;
}
