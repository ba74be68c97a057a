#include "playback/run_log.h"

#include <cstdio>

#include "platform/file_stream.h"
#include "platform/path.h"

namespace tavrix {

namespace {

std::string Passes(int count) {
    return std::to_string(count) + (count == 1 ? " pass" : " passes");
}

std::string HowItEnded(const RunLogEntry& entry) {
    if (!entry.found) return "robot not found";
    if (entry.busy) return "not run, another run was in progress";
    const RunReport& r = entry.report;
    if (r.errorMessage != 0) {
        std::string text =
            "script error " + std::to_string(r.errorMessage) + " at line " + std::to_string(r.errorLine);
        return r.prepared ? text + " after " + Passes(r.passes) : text + ", not run";
    }
    if (r.stopped) return "stopped after " + Passes(r.passes);
    return Passes(r.passes) + " done";
}

}  // namespace

std::string RunLogLine(const RunLogEntry& entry) {
    char when[48];
    std::snprintf(when, sizeof(when), "%04d-%02d-%02d %02d:%02d:%02d", entry.when.year, entry.when.month,
                  entry.when.day, entry.when.hour, entry.when.minute, entry.when.second);
    // A name is kept on its one line whatever it holds.
    std::string robot = entry.robot;
    for (char& c : robot) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return std::string(when) + "  " + robot + "  " + HowItEnded(entry);
}

bool AppendRunLog(Files& files, const std::string& programFolder, const RunLogEntry& entry) {
    const std::unique_ptr<FileStream> log =
        files.OpenStream(JoinPath(programFolder, kRunLogFileName), StreamMode::Append);
    return log && log->Write(RunLogLine(entry) + "\r\n");
}

}  // namespace tavrix
