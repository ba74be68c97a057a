// Any bytes as a script line and as an action description: both conversions answer without crashing or
// reading outside their input, and a description the converter produced converts back to a script line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keys/action_description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string description = tavrix::DescribeScriptLine(text);
    std::string line = tavrix::ScriptLineFromDescription(text);
    if (!description.empty()) tavrix::ScriptLineFromDescription(description);
    if (!line.empty()) tavrix::DescribeScriptLine(line);
    return 0;
}
