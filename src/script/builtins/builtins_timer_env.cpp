// Timers over the performance counter, the process environment, memory figures and the administrator test.
#include <optional>
#include <string>
#include <vector>

#include "script/builtins/builtins_string_math.h"
#include "script/builtins/value_lists.h"
#include "script/engine.h"

namespace tavrix {

namespace {

using Args = const ArgumentList&;

// "Unable to access the CPU performance counter."
constexpr int kNoPerformanceCounter = 13;
constexpr std::size_t kMaxEnvironmentValue = 32767;

// The counter's frequency, or 0 after reporting that there is no counter.
double CounterFrequency(CMarquel_Script& engine) {
    std::int64_t frequency = engine.platform.clock.PerformanceFrequency();
    if (frequency > 0) return static_cast<double>(frequency);
    engine.ReportError(kNoPerformanceCounter);
    return 0;
}

int TimerInit(CMarquel_Script& engine, Args, ScriptValue& result) {
    if (CounterFrequency(engine) == 0) return kBuiltinFailed;
    result.SetNumber(static_cast<double>(engine.platform.clock.PerformanceCounter()));
    return kBuiltinOk;
}

// TIMERDIFF (start): milliseconds since a TIMERINIT value, with its fraction.
int TimerDiff(CMarquel_Script& engine, Args args, ScriptValue& result) {
    double frequency = CounterFrequency(engine);
    if (frequency == 0) return kBuiltinFailed;
    double now = static_cast<double>(engine.platform.clock.PerformanceCounter());
    result.SetNumber((now - args[0].AsNumber()) / frequency * 1000.0);
    return kBuiltinOk;
}

int EnvGet(CMarquel_Script& engine, Args args, ScriptValue& result) {
    std::string value = engine.platform.system.Environment(args[0].AsText()).value_or(std::string());
    if (value.size() > kMaxEnvironmentValue) value.resize(kMaxEnvironmentValue);
    result.SetText(std::move(value));
    return kBuiltinOk;
}

// ENVSET (name [, value]): without a value the variable is removed. 0 when the system refuses the name.
int EnvSet(CMarquel_Script& engine, Args args, ScriptValue& result) {
    std::optional<std::string> value;
    if (args.Count() >= 2) value = args[1].AsText();
    result.SetInteger(engine.platform.system.SetEnvironment(args[0].AsText(), value) ? 1 : 0);
    return kBuiltinOk;
}

int EnvUpdate(CMarquel_Script& engine, Args, ScriptValue&) {
    if (!engine.platform.system.BroadcastEnvironmentChange()) engine.errorCode = 1;
    return kBuiltinOk;
}

ScriptValue KiB(std::uint64_t bytes) {
    return ScriptValue::Number(static_cast<double>(bytes) / 1024.0);
}

// MEMGETSTATS: [load %, total and available physical, page file and virtual memory in KiB].
int MemGetStats(CMarquel_Script& engine, Args, ScriptValue& result) {
    MemoryStatus m = engine.platform.system.Memory();
    SetValueList(result, {ScriptValue::Number(m.loadPercent), KiB(m.totalPhysical), KiB(m.availablePhysical),
                          KiB(m.totalPageFile), KiB(m.availablePageFile), KiB(m.totalVirtual),
                          KiB(m.availableVirtual)});
    return kBuiltinOk;
}

// Every user of the 9x platform is its administrator.
int IsAdmin(CMarquel_Script& engine, Args, ScriptValue& result) {
    bool admin = !engine.os.ntPlatform || engine.platform.system.IsAdministrator();
    result.SetInteger(admin ? 1 : 0);
    return kBuiltinOk;
}

const BuiltinRow kRows[] = {
    {"TIMERINIT", 0, 0, TimerInit}, {"TIMERSTART", 0, 0, TimerInit},    {"TIMERDIFF", 1, 1, TimerDiff},
    {"TIMERSTOP", 1, 1, TimerDiff}, {"ENVGET", 1, 1, EnvGet},           {"ENVSET", 1, 2, EnvSet},
    {"ENVUPDATE", 0, 0, EnvUpdate}, {"MEMGETSTATS", 0, 0, MemGetStats}, {"ISADMIN", 0, 0, IsAdmin},
};

}  // namespace

BuiltinFamily TimerEnvBuiltins() {
    return kRows;
}

}  // namespace tavrix
