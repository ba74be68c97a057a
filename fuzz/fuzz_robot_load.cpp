// Any bytes as a robot file: Load never crashes, and what it reads saves to a file that loads back to what
// was saved (flags and numbers come back in their written form).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "robot/robot.h"
#include "support/test_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tavrix::test::TempFolder folder;
    static tavrix::test::TestPlatform host;
    std::string path = folder.Join("Fuzzed.txt");
    tavrix::test::WriteBytes(path, std::string(reinterpret_cast<const char*>(data), size));

    tavrix::CRobot robot;
    if (!robot.Load(path, host.platform)) return 0;
    // A record read without complaint survives a save and a reload, as long as no field holds a line break
    // (the editor never writes one; a lone CR inside a line is kept as it is).
    for (const std::string& line : robot.ScriptLines) {
        if (line.find('\r') != std::string::npos) return 0;
    }
    for (const std::string* field : {&robot.StartKey, &robot.EndKey, &robot.Description}) {
        if (field->find('\r') != std::string::npos) return 0;
    }
    // Written as Save writes it, without the flushes that make a save durable and a fuzzer slow.
    tavrix::test::WriteBytes(path, robot.Serialize());
    tavrix::CRobot again;
    if (!again.Load(path, host.platform) || again.Serialize() != robot.Serialize()) std::abort();
    return 0;
}
