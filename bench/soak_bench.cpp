// A long run of a robot that keeps building strings, arrays and local variables, calls user functions and a
// background function, and waits on the virtual clock, while the heap in use is sampled. A robot started by
// the scheduler may run for days, so what it holds must not grow with the work it has done: the bench prints
// the heap in use over the first and the last tenth of the run and the growth between them.
//
// Usage: soak_bench [LINES]   (default 10000000 script lines)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "script/builtins/builtin_families.h"
#include "script/engine.h"
#include "script/script_file.h"
#include "support/test_platform.h"

namespace {

const char* const kSoakScript[] = {
    "Global $ticks = 0, $round = 0, $kept = ''",
    "AdlibEnable('Tick', 250)",
    "Func Tick()",
    "    $ticks = $ticks + 1",
    "EndFunc",
    "Func Shout($text, $n)",
    "    Local $parts = StringSplit($text, ',')",
    "    Local $out = ''",
    "    For $i = 1 To $parts[0]",
    "        $out = $out & StringUpper($parts[$i]) & StringFormat('%03d', $n)",
    "    Next",
    "    Return $out",
    "EndFunc",
    "Func Deep($n)",
    "    If $n <= 0 Then Return 0",
    "    Return Deep($n - 1) + 1",
    "EndFunc",
    "While 1",
    "    $round = $round + 1",
    "    Dim $grid[64][64]",
    "    For $k = 0 To 63",
    "        $grid[$k][Mod($k * 7, 64)] = 'cell ' & $k & ' of ' & $round",
    "    Next",
    "    ReDim $grid[32][32]",
    "    $s = Shout('alpha,beta,gamma,delta,epsilon', $round)",
    "    $s = StringReplace(StringTrimLeft($s, 3), 'A', 'a')",
    "    $kept = StringRight($kept & StringLeft($s, 4), 64)",
    "    $d = Deep(40)",
    "    Wait(20)",
    "Wend",
};

// Heap bytes the program has allocated and not freed; the resident size where the C library cannot tell.
long long HeapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return static_cast<long long>(mallinfo2().uordblks);
#else
    return -1;
#endif
}

double Mean(const std::vector<long long>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]);
    return to > from ? sum / static_cast<double>(to - from) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const long long lines = argc > 1 ? std::atoll(argv[1]) : 10000000;
    if (HeapInUse() < 0) {
        std::printf("soak: the heap in use cannot be read on this system\n");
        return 0;
    }
    tavrix::test::TestPlatform host;
    tavrix::CMarquel_ScriptFile script(host.platform);
    tavrix::CMarquel_Script engine(host.platform, script, tavrix::ProgramBuiltins());
    int n = 0;
    for (const char* line : kSoakScript) script.AddLine(++n, line, -1);
    script.BuildLineIndex();
    if (engine.PrepareScript("soak.txt")) {
        std::printf("soak: the script did not prepare\n");
        return 1;
    }
    std::vector<long long> samples;
    long long left = lines;
    engine.afterMessagesPumped = [&] {
        if (left % 1000 == 0) samples.push_back(HeapInUse());
        if (--left <= 0) engine.stopFlag = true;
    };
    engine.RunLines(1, true);
    const std::vector<tavrix::ShownBox>& boxes = host.desktop.dialogs.Shown();
    if (!boxes.empty()) {
        std::printf("soak: the run stopped with a message:\n%s\n", boxes.front().text.c_str());
        return 1;
    }
    if (samples.size() < 20) {
        std::printf("soak: too short a run to compare (%zu samples)\n", samples.size());
        return 1;
    }
    const std::size_t tenth = samples.size() / 10;
    const double first = Mean(samples, 0, tenth);
    const double last = Mean(samples, samples.size() - tenth, samples.size());
    const tavrix::ScriptValue* rounds =
        engine.variables.LookupVariable("round", tavrix::VariableMode::Global);
    const tavrix::ScriptValue* ticks = engine.variables.LookupVariable("ticks", tavrix::VariableMode::Global);
    std::printf("soak: %lld lines, %s rounds, %s background calls, %.1f s of virtual time\n", lines,
                rounds ? rounds->AsText().c_str() : "?", ticks ? ticks->AsText().c_str() : "?",
                static_cast<double>(host.desktop.clock.NowMicroseconds()) / 1e6);
    std::printf(
        "soak: heap in use, first tenth %.0f bytes, last tenth %.0f bytes, growth %+.0f bytes (%+.2f%%)\n",
        first, last, last - first, first > 0 ? (last - first) * 100.0 / first : 0.0);
    return 0;
}
