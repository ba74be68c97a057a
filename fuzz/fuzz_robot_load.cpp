// Any bytes as a robot file, read the two ways a run reads it: CRobot::Load for the settings and
// LoadRobotScript for the lines to run. Neither crashes; what Load reads saves to a file that loads back to
// what was saved (flags and numbers come back in their written form); and the saved file gives the runner the
// script lines and recorded windows the robot holds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_host.h"
#include "robot/robot.h"
#include "script/script_file.h"
#include "support/test_platform.h"

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A line the runner keeps exactly as written: no comment, no line it may replace, no mark it takes off.
bool KeptAsWritten(const std::string& line) {
    return !line.empty() && line[0] != ';' && !StartsWithNoCase(line, "COMMENT:") &&
           line.find("-> At Win [") == std::string::npos &&
           line.find("=> [remove on faster speed]") == std::string::npos;
}

// What the runner reads of a saved robot: each stored line is a prefix of the robot line it came from (in
// order, marks taken off), every line kept as written is there unchanged, and the windows are the robot's.
void CheckRunnerView(const tavrix::CRobot& robot, const std::string& path, tavrix::Platform& platform) {
    tavrix::CMarquel_ScriptFile script(platform);
    script.speed = robot.Speed;
    if (!script.LoadRobotScript(path, 0)) std::abort();
    std::vector<bool> stored(robot.ScriptLines.size(), false);
    int previous = 0;
    for (int n = 1; n <= script.LineCount(); ++n) {
        int source = script.LineSourceNumber(n);
        if (source <= previous || source > static_cast<int>(robot.ScriptLines.size())) std::abort();
        const std::string& written = robot.ScriptLines[static_cast<std::size_t>(source - 1)];
        if (written.compare(0, script.LineText(n)->size(), *script.LineText(n)) != 0) std::abort();
        if (KeptAsWritten(written) && *script.LineText(n) != written) std::abort();
        stored[static_cast<std::size_t>(source - 1)] = true;
        previous = source;
    }
    for (std::size_t i = 0; i < robot.ScriptLines.size(); ++i) {
        if (KeptAsWritten(robot.ScriptLines[i]) && !stored[i]) std::abort();
    }
    if (script.WindowCount() != static_cast<int>(robot.WinInfos.size())) std::abort();
    for (int k = 0; k < script.WindowCount(); ++k) {
        if (!(script.Window(k) == robot.WinInfos[static_cast<std::size_t>(k)])) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = tavrix::fuzz::Scratch().Join("Fuzzed.txt");
    tavrix::fuzz::FuzzHost host;
    tavrix::test::WriteBytes(path, std::string(reinterpret_cast<const char*>(data), size));

    tavrix::CMarquel_ScriptFile raw(host.platform);
    raw.LoadRobotScript(path, 0);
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
    CheckRunnerView(robot, path, host.platform);
    return 0;
}
