// tavrix_bench: robot-language workloads through the engine in-process, beside the same algorithms in the
// script languages users compare it with (python3, and lua5.4 and tclsh when they are installed). One line
// per workload: the engine's time, each other language's time and the ratio engine / other (above 1: slower).
//
//   tavrix_bench [--quick] [--engine-only] [--rounds N] [--record FILE] [--engine-figures FILE] [--list]
//                [WORKLOAD...]
//
// --quick shrinks every workload (a smoke run of a few seconds); --engine-only skips the other languages.
// Each timed workload runs in N rounds (3, or 1 with --quick), the engine and the others taking turns, and
// the best time of each is printed: on a shared machine the best of a few is the least disturbed figure.
// Without --rounds, a workload the engine runs in well under a second takes more turns (up to 9).
// --record appends the engine's times to FILE ("label NAME", then "WORKLOAD SECONDS" lines); --engine-figures
// prints such recorded times (the Windows build's, run under Wine) beside the other languages run here,
// instead of running the engine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/console/console_dialogs.h"
#include "platform/high_resolution_timer.h"
#include "platform/host/platform_host.h"
#ifndef _WIN32
#include "platform/sim/sim_screen.h"
#endif
#include "platform/precise_sleep.h"
#include "robot/robot.h"
#include "robot/robot_library.h"
#include "script/builtins/builtin_families.h"
#include "script/engine.h"
#include "script/script_file.h"

namespace tavrix::bench {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Computing workloads are timed in processor time (python3 and lua5.4 too; tclsh has only the wall clock), so
// that other work on a busy machine disturbs the figures less.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double WallSeconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The engine over the host platform; a message box (a script error) is captured, not shown.
struct Engine {
    std::istringstream in;
    std::ostringstream boxes;
    ConsoleDialogs dialogs{in, boxes, boxes, ConsoleAnswers::Default};
    PlatformHost host{&dialogs};
    CMarquel_ScriptFile script{host.platform()};
    CMarquel_Script engine{host.platform(), script, ProgramBuiltins()};

    void Load(const std::vector<std::string>& lines) {
        script.ClearScript();
        int n = 0;
        for (const std::string& line : lines) script.AddLine(++n, line, -1);
        script.BuildLineIndex();
    }
    // The first box shown, when there was one.
    std::optional<std::string> Failure() const {
        if (boxes.str().empty()) return std::nullopt;
        return boxes.str();
    }
};

// What a workload answers: seconds, or for the sleep workloads the mean and worst overshoot in milliseconds.
struct Figures {
    std::vector<double> values;
    std::string error;
};

// Keeps the faster of two runs of a workload, a failed run counting as slowest.
void KeepBest(std::optional<Figures>& best, Figures figures) {
    if (!best || (figures.error.empty() && (!best->error.empty() || figures.values[0] < best->values[0])))
        best = std::move(figures);
}

struct OtherLanguage {
    const char* name;  // program and column heading
    const char* suffix;
    const char* printOne;  // a program that prints 1: whether the language is there
};

constexpr OtherLanguage kPython{"python3", ".py", "print(1)\n"};
constexpr OtherLanguage kLua{"lua5.4", ".lua", "print(1)\n"};
constexpr OtherLanguage kTcl{"tclsh", ".tcl", "puts 1\n"};

struct Sizes {
    long loop = 10000000;
    long calls = 1000000;
    long appends = 1000000;
    long side = 1000;
    int textRepeats = 10;
    int prepares = 100;
    int robots = 10000;
    int sleepWaits = 200;
    int pixelRounds = 20;
};

struct Workload {
    std::string name;
    std::string what;
    std::function<Figures(const Sizes&)> engine;
    // The program for another language, empty when it has none; it prints the same figures.
    std::function<std::string(const OtherLanguage&, const Sizes&)> other;
    bool overshoot = false;  // figures in milliseconds of overshoot rather than seconds
    // The others run this fraction of the size (their naive appends are quadratic), so no ratio is given.
    int otherDivisor = 1;
    // How the engine's figures read, where neither seconds nor overshoot fit.
    std::function<std::string(const Figures&)> format = nullptr;
};

std::string Scratch(const std::string& leaf) {
    return (std::filesystem::temp_directory_path() / ("tavrix-bench-" + leaf)).string();
}

Figures RunOther(const OtherLanguage& language, const std::string& program) {
    const std::string source = Scratch(std::string("program") + language.suffix);
    const std::string output = Scratch("output.txt");
    std::ofstream(source) << program;
    std::string command = std::string(language.name) + " " + source + " >" + output + " 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(output);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Figures figures;
    std::istringstream values(text);
    double value = 0;
    while (values >> value) figures.values.push_back(value);
    if (status != 0 || figures.values.empty()) figures.error = "failed: " + text.substr(0, 200);
    return figures;
}

bool Available(const OtherLanguage& language) {
    Figures figures = RunOther(language, language.printOne);
    return figures.error.empty() && figures.values[0] == 1;
}

// Runs a script once; `setup` may give it variables first (not timed). Timed by `now`: processor time unless
// the work happens largely outside the process (as reading the screen does under Wine).
Figures TimeScript(const std::vector<std::string>& lines,
                   const std::function<void(CMarquel_Script&)>& setup = nullptr,
                   double (*now)() = CpuSeconds) {
    Engine e;
    e.Load(lines);
    Figures figures;
    if (e.engine.PrepareScript("bench.txt")) {
        figures.error = "preparation failed: " + *e.Failure();
        return figures;
    }
    if (setup) setup(e.engine);
    const double start = now();
    e.engine.RunLines(1, true);
    figures.values.push_back(now() - start);
    if (auto failure = e.Failure()) figures.error = "script error: " + *failure;
    return figures;
}

std::string N(long n) {
    return std::to_string(n);
}

// --- The workloads -------------------------------------------------------------------------------------

Workload CountingLoop() {
    return {"loop", "10^7 iterations of $i = $i + 1, $s = $s + $i * 2",
            [](const Sizes& s) {
                return TimeScript({"$i = 0", "$s = 0", "While $i < " + N(s.loop), "$i = $i + 1",
                                   "$s = $s + $i * 2", "Wend"});
            },
            [](const OtherLanguage& l, const Sizes& s) -> std::string {
                if (l.name == kPython.name)
                    return "import time\nt = time.process_time()\ni = 0\ns = 0\nwhile i < " + N(s.loop) +
                           ":\n    i = i + 1\n    s = s + i * 2\nprint(time.process_time() - t)\n";
                if (l.name == kLua.name)
                    return "local t = os.clock()\ni = 0\ns = 0\nwhile i < " + N(s.loop) +
                           " do\n  i = i + 1\n  s = s + i * 2\nend\nprint(os.clock() - t)\n";
                return "set t [clock microseconds]\nset i 0\nset s 0\nwhile {$i < " + N(s.loop) +
                       "} {\n  set i [expr {$i + 1}]\n  set s [expr {$s + $i * 2}]\n}\n"
                       "puts [expr {([clock microseconds] - $t) / 1e6}]\n";
            }};
}

Workload FunctionCalls() {
    return {"calls", "10^6 calls of a two-parameter user function",
            [](const Sizes& s) {
                return TimeScript({"Func Add2($a, $b)", "Return $a + $b", "EndFunc", "$i = 0", "$s = 0",
                                   "While $i < " + N(s.calls), "$s = Add2($s, $i)", "$i = $i + 1", "Wend"});
            },
            [](const OtherLanguage& l, const Sizes& s) -> std::string {
                if (l.name == kPython.name)
                    return "import time\ndef add2(a, b):\n    return a + b\nt = time.process_time()\ni = 0\n"
                           "s = 0\nwhile i < " +
                           N(s.calls) +
                           ":\n    s = add2(s, i)\n    i = i + 1\nprint(time.process_time() - t)\n";
                if (l.name == kLua.name)
                    return "function add2(a, b) return a + b end\nlocal t = os.clock()\ni = 0\ns = 0\n"
                           "while i < " +
                           N(s.calls) + " do\n  s = add2(s, i)\n  i = i + 1\nend\nprint(os.clock() - t)\n";
                return "proc add2 {a b} { return [expr {$a + $b}] }\nset t [clock microseconds]\nset i 0\n"
                       "set s 0\nwhile {$i < " +
                       N(s.calls) +
                       "} {\n  set s [add2 $s $i]\n  incr i\n}\n"
                       "puts [expr {([clock microseconds] - $t) / 1e6}]\n";
            }};
}

Workload StringBuilding() {
    return {"append",
            "a 10^6-character string built with $s = $s & \"x\"",
            [](const Sizes& s) {
                return TimeScript({"$s = ''", "$i = 0", "While $i < " + N(s.appends), "$s = $s & 'x'",
                                   "$i = $i + 1", "Wend",
                                   "If StringLen($s) <> " + N(s.appends) + " Then $bad = $x"});
            },
            [](const OtherLanguage& l, const Sizes& s) -> std::string {
                if (l.name == kPython.name)
                    return "import time\nt = time.process_time()\ns = ''\ni = 0\nwhile i < " +
                           N(s.appends / 10) +
                           ":\n    s = s + 'x'\n    i = i + 1\nprint(time.process_time() - t)\n";
                if (l.name == kLua.name)
                    return "local t = os.clock()\ns = ''\ni = 0\nwhile i < " + N(s.appends / 10) +
                           " do\n  s = s .. 'x'\n  i = i + 1\nend\nprint(os.clock() - t)\n";
                return "set t [clock microseconds]\nset s {}\nset i 0\nwhile {$i < " + N(s.appends / 10) +
                       "} {\n  set s \"${s}x\"\n  incr i\n}\n"
                       "puts [expr {([clock microseconds] - $t) / 1e6}]\n";
            },
            false,
            10};
}

Workload ArrayFillSum() {
    return {"array", "a 1000x1000 array filled with $i + $j, then summed",
            [](const Sizes& s) {
                const std::string last = N(s.side - 1);
                return TimeScript({"Dim $a[" + N(s.side) + "][" + N(s.side) + "]", "For $i = 0 To " + last,
                                   "For $j = 0 To " + last, "$a[$i][$j] = $i + $j", "Next", "Next", "$s = 0",
                                   "For $i = 0 To " + last, "For $j = 0 To " + last, "$s = $s + $a[$i][$j]",
                                   "Next", "Next"});
            },
            [](const OtherLanguage& l, const Sizes& s) -> std::string {
                if (l.name == kPython.name)
                    return "import time\nt = time.process_time()\nn = " + N(s.side) +
                           "\na = [[0] * n for _ in range(n)]\nfor i in range(n):\n    for j in range(n):\n"
                           "        a[i][j] = i + j\ns = 0\nfor i in range(n):\n    for j in range(n):\n"
                           "        s = s + a[i][j]\nprint(time.process_time() - t)\n";
                if (l.name == kLua.name)
                    return "local t = os.clock()\nn = " + N(s.side) +
                           "\na = {}\nfor i = 0, n - 1 do\n  a[i] = {}\n  for j = 0, n - 1 do a[i][j] = i + "
                           "j end\n"
                           "end\ns = 0\nfor i = 0, n - 1 do\n  for j = 0, n - 1 do s = s + a[i][j] end\nend\n"
                           "print(os.clock() - t)\n";
                return "set t [clock microseconds]\nset n " + N(s.side) +
                       "\nfor {set i 0} {$i < $n} {incr i} {\n  for {set j 0} {$j < $n} {incr j} {\n"
                       "    set a($i,$j) [expr {$i + $j}]\n  }\n}\nset s 0\n"
                       "for {set i 0} {$i < $n} {incr i} {\n  for {set j 0} {$j < $n} {incr j} {\n"
                       "    set s [expr {$s + $a($i,$j)}]\n  }\n}\n"
                       "puts [expr {([clock microseconds] - $t) / 1e6}]\n";
            }};
}

// A 1 MB text of ten-letter words; "needle" is nowhere in it, so every search runs to the end.
std::string MegabyteText() {
    std::string text;
    text.reserve(1 << 20);
    while (text.size() < (1 << 20)) text += "abcdefghi ";
    return text;
}

Workload StringFunctions() {
    return {"strings", "StringReplace and StringInStr over a 1 MB text, 10 rounds",
            [](const Sizes& s) {
                return TimeScript(
                    {"For $k = 1 To " + N(s.textRepeats), "$r = StringReplace($t, 'def', 'XYZ')",
                     "$p = StringInStr($t, 'needle')", "$q = StringInStr($r, 'xyz', 0, -1)", "Next",
                     "If $p <> 0 Or $q = 0 Then $bad = $x"},
                    [](CMarquel_Script& engine) {
                        engine.variables.CreateVariable("t", ScriptValue::Text(MegabyteText()),
                                                        VariableMode::Global);
                    });
            },
            [](const OtherLanguage& l, const Sizes& s) -> std::string {
                const std::string make = "abcdefghi ";
                if (l.name == kPython.name)
                    return "import time\nt = '" + make +
                           "' * 104858\nst = time.process_time()\nfor k in range(" + N(s.textRepeats) +
                           "):\n    r = t.replace('def', 'XYZ')\n    p = t.lower().find('needle')\n"
                           "    q = r.lower().rfind('xyz')\nprint(time.process_time() - st)\n";
                if (l.name == kLua.name)
                    return "t = string.rep('" + make + "', 104858)\nlocal st = os.clock()\nfor k = 1, " +
                           N(s.textRepeats) +
                           " do\n  r = string.gsub(t, 'def', 'XYZ')\n  p = string.find(string.lower(t), "
                           "'needle', 1, true)\n  q = string.find(string.lower(r), 'xyz', 1, true)\nend\n"
                           "print(os.clock() - st)\n";
                return "set t [string repeat {" + make + "} 104858]\nset st [clock microseconds]\n" +
                       "for {set k 0} {$k < " + N(s.textRepeats) +
                       "} {incr k} {\n  set r [string map {def XYZ} $t]\n"
                       "  set p [string first needle [string tolower $t]]\n"
                       "  set q [string last xyz [string tolower $r]]\n}\n"
                       "puts [expr {([clock microseconds] - $st) / 1e6}]\n";
            }};
}

// 200 lines: ten functions of loops, branches and calls, and a main part that calls them.
std::vector<std::string> TwoHundredLines() {
    std::vector<std::string> lines;
    for (int f = 0; f < 10; ++f) {
        const std::string n = std::to_string(f);
        for (const std::string& line : std::vector<std::string>{"Func Work" + n + "($a, $b)",
                                                                "Local $s = 0",
                                                                "For $i = 1 To $a",
                                                                "If Mod($i, 3) = 0 Then",
                                                                "$s = $s + $i * $b",
                                                                "ElseIf $i > 10 Then",
                                                                "$s = $s - 1",
                                                                "Else",
                                                                "$s = $s & ''",
                                                                "EndIf",
                                                                "Next",
                                                                "While $s > 1000",
                                                                "$s = $s / 2",
                                                                "Wend",
                                                                "Select",
                                                                "Case $s < 0",
                                                                "$s = 0",
                                                                "Case Else",
                                                                "$s = Round($s, 2)",
                                                                "EndSelect"}) {
            lines.push_back(line);
        }
        lines.push_back("Return $s");
        lines.push_back("EndFunc");
        for (int k = 0; k < 3; ++k)
            lines.push_back("$r" + n + " = Work" + n + "(" + std::to_string(k) + ", 2)");
    }
    lines.resize(200, "$end = 1");
    return lines;
}

Workload Preparation() {
    return {
        "prepare", "PrepareScript of a 200-line script, 100 times",
        [](const Sizes& s) {
            Engine e;
            const std::vector<std::string> lines = TwoHundredLines();
            Figures figures;
            double seconds = 0;
            for (int i = 0; i < s.prepares; ++i) {
                // A fresh load each round, so that every preparation does the whole work as when a robot is
                // opened; only the preparation is timed.
                e.Load(lines);
                const auto start = Clock::now();
                const bool failed = e.engine.PrepareScript("bench.txt");
                seconds += SecondsSince(start);
                if (failed) {
                    figures.error = "preparation failed: " + *e.Failure();
                    return figures;
                }
            }
            figures.values.push_back(seconds);
            return figures;
        },
        [](const OtherLanguage& l, const Sizes& s) -> std::string {
            // The nearest thing the others have: compiling a 200-line program of the same shape.
            if (l.name != kPython.name) return std::string();
            return "import time\nsrc = ''\nfor f in range(10):\n"
                   "    src += 'def work%d(a, b):\\n    s = 0\\n    for i in range(1, a + 1):\\n' % f\n"
                   "    src += '        if i % 3 == 0:\\n            s = s + i * b\\n        elif i > "
                   "10:\\n'\n"
                   "    src += '            s = s - 1\\n        else:\\n            s = str(s) + \"\"\\n'\n"
                   "    src += '    while s > 1000:\\n        s = s / 2\\n    if s < 0:\\n        s = 0\\n'\n"
                   "    src += '    else:\\n        s = round(s, 2)\\n    return s\\n'\n"
                   "    for k in range(3):\n        src += 'r%d = work%d(%d, 2)\\n' % (f, f, k)\n"
                   "src += 'end = 1\\n' * (200 - src.count('\\n'))\n"
                   "t = time.process_time()\nfor i in range(" +
                   N(s.prepares) + "):\n    compile(src, 'bench', 'exec')\nprint(time.process_time() - t)\n";
        }};
}

// A folder of `count` robot files, made afresh.
void MakeRobotFolder(const std::string& folder, int count, Platform& platform) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CRobot robot;
    robot.StartKey = "None";
    robot.EndKey = "None";
    robot.Description = "A robot of the bench";
    robot.ScriptLines = {"MOUSEMOVE(100, 200)", "MOUSECLICK('left', 1)", "WAIT(250)"};
    for (int i = 0; i < count; ++i) {
        robot.Name = "robot" + std::to_string(i);
        robot.Save(folder, platform.files);
    }
}

Workload RobotListing() {
    return {"robots", "ListRobots over a folder of 10 000 robot files",
            [](const Sizes& s) {
                Engine e;
                Platform& platform = e.host.platform();
                const std::string folder = Scratch("robots");
                MakeRobotFolder(folder, s.robots, platform);
                Figures figures;
                const auto start = Clock::now();
                const std::size_t count = ListRobots(folder, platform).size();
                figures.values.push_back(SecondsSince(start));
                if (count != static_cast<std::size_t>(s.robots))
                    figures.error = "listed " + std::to_string(count) + " robots";
                return figures;
            },
            [](const OtherLanguage& l, const Sizes& s) -> std::string {
                if (l.name != kPython.name) return std::string();
                // The engine's times may have been recorded elsewhere (under Wine): the folder is made here
                // when it is not there already.
                if (!std::filesystem::exists(Scratch("robots"))) {
                    Engine e;
                    MakeRobotFolder(Scratch("robots"), s.robots, e.host.platform());
                }
                return "import os, time\nd = '" + Scratch("robots") +
                       "'\nt = time.perf_counter()\nr = []\nfor n in os.listdir(d):\n"
                       "    if n.endswith('.txt'):\n        with open(os.path.join(d, n), 'rb') as f:\n"
                       "            r.append(f.read().split(b'\\n'))\nprint(time.perf_counter() - t)\n";
            }};
}

// The rectangle the pixel workload scans, and the smaller one read pixel by pixel and scaled up to it.
constexpr int kScanWidth = 1920;
constexpr int kScanHeight = 1080;
constexpr int kPerPixelSide = 64;

// The simulated screen is made as large as the rectangle; a real one must be at least that large already.
std::string ScreenForPixels(Screen& screen) {
#ifndef _WIN32
    if (auto* sim = dynamic_cast<SimScreen*>(&screen)) sim->Resize(kScanWidth, kScanHeight);
#endif
    const Rect area = screen.PixelArea();
    if (area.left <= 0 && area.top <= 0 && area.right >= kScanWidth && area.bottom >= kScanHeight) return {};
    return "the screen is " + std::to_string(area.right - area.left) + "x" +
           std::to_string(area.bottom - area.top) + ", smaller than " + std::to_string(kScanWidth) + "x" +
           std::to_string(kScanHeight);
}

// One script of the pixel workload in wall-clock seconds per round; the screen is read by another process
// under Wine, so processor time would leave most of the cost out.
std::optional<double> PixelScriptSeconds(const std::vector<std::string>& lines, int rounds,
                                         Figures& figures) {
    std::string screenProblem;
    Figures run = TimeScript(
        lines, [&](CMarquel_Script& engine) { screenProblem = ScreenForPixels(engine.platform.screen); },
        WallSeconds);
    if (!screenProblem.empty()) run.error = screenProblem;
    if (!run.error.empty()) {
        figures.error = run.error;
        return std::nullopt;
    }
    return run.values[0] / rounds;
}

Workload Pixels() {
    const std::string right = N(kScanWidth - 1);
    const std::string bottom = N(kScanHeight - 1);
    return {
        "pixels",
        "PIXELSEARCH for an absent colour and PIXELCHECKSUM over 0,0-" + right + "," + bottom +
            ", beside PIXELGETCOLOR over " + N(kPerPixelSide) + "x" + N(kPerPixelSide) + " scaled up",
        [right, bottom](const Sizes& s) {
            Figures figures;
            const std::string rounds = N(s.pixelRounds);
            const std::string side = N(kPerPixelSide - 1);
            // No pixel of the screen has the colour, so every search scans the whole rectangle.
            const auto search = PixelScriptSeconds(
                {"For $k = 1 To " + rounds, "$p = PIXELSEARCH(0, 0, " + right + ", " + bottom + ", 0x123457)",
                 "If @ERROR = 0 Then $bad = $x", "Next"},
                s.pixelRounds, figures);
            const auto checksum =
                PixelScriptSeconds({"For $k = 1 To " + rounds,
                                    "$c = PIXELCHECKSUM(0, 0, " + right + ", " + bottom + ")", "Next"},
                                   s.pixelRounds, figures);
            const auto perPixel = PixelScriptSeconds({"For $x = 0 To " + side, "For $y = 0 To " + side,
                                                      "$c = PIXELGETCOLOR($x, $y)", "Next", "Next"},
                                                     1, figures);
            if (!search || !checksum || !perPixel) return figures;
            const double scale = double{kScanWidth} * kScanHeight / (double{kPerPixelSide} * kPerPixelSide);
            figures.values = {*search, *checksum, *perPixel * scale};
            return figures;
        },
        nullptr,
        false,
        1,
        [](const Figures& f) {
            char buffer[160];
            std::snprintf(buffer, sizeof buffer,
                          "PIXELSEARCH %.3f ms  PIXELCHECKSUM %.3f ms  PIXELGETCOLOR per pixel %.1f ms "
                          "(x%.0f / x%.0f)",
                          f.values[0] * 1000, f.values[1] * 1000, f.values[2] * 1000,
                          f.values[2] / f.values[0], f.values[2] / f.values[1]);
            return std::string(buffer);
        }};
}

// The overshoot of waits of these lengths: mean and worst in milliseconds, and the earliest return (negative
// when a wait came back early).
// `waits` waits, going round the lengths in turn.
Figures Overshoot(const std::vector<int>& lengths, int waits, const std::function<void(int)>& wait) {
    double total = 0, worst = 0, earliest = 1e9;
    for (int n = 0; n < waits; ++n) {
        const int ms = lengths[static_cast<std::size_t>(n) % lengths.size()];
        const auto start = Clock::now();
        wait(ms);
        double over = SecondsSince(start) * 1000.0 - ms;
        total += over;
        worst = std::max(worst, over);
        earliest = std::min(earliest, over);
    }
    return {{total / std::max(waits, 1), worst, earliest}, {}};
}

const std::vector<int> kShortWaits{1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> kLongWaits{10, 15, 25, 50, 100, 250, 500, 1000};

std::string PythonSleeps(const std::vector<int>& lengths, int waits) {
    std::string list;
    for (int ms : lengths) list += std::to_string(ms) + ",";
    return "import time\ntotal = 0\nworst = 0\nearliest = 1e9\nlengths = [" + list + "]\nfor n in range(" +
           std::to_string(waits) +
           "):\n    ms = lengths[n % len(lengths)]\n    t = time.perf_counter()\n    time.sleep(ms / 1000)\n"
           "    over = (time.perf_counter() - t) * 1000 - ms\n    total += over\n"
           "    worst = max(worst, over)\n    earliest = min(earliest, over)\n"
           "print(total / max(" +
           std::to_string(waits) + ", 1), worst, earliest)\n";
}

// Which wait a sleep workload times.
enum class SleepKind {
    Precise,    // PreciseSleep, as inside sends
    Served,     // WAIT's: precise, with the message queue served meanwhile
    WaitState,  // DELAY's: the engine's sleeping state
};

Workload Sleeps(const std::string& name, SleepKind kind, const std::vector<int>& lengths) {
    const std::string range = std::to_string(lengths.front()) + "-" + std::to_string(lengths.back()) + " ms";
    const char* what = kind == SleepKind::Precise  ? "PreciseSleep, "
                       : kind == SleepKind::Served ? "WAIT (the queue served meanwhile), "
                                                   : "a WAIT-style sleep (the engine's wait state), ";
    return {name, what + range + ": overshoot mean / worst / earliest in ms",
            [kind, lengths](const Sizes& s) {
                Engine e;
                e.Load({});
                e.engine.PrepareScript("bench.txt");
                // As while a robot runs.
                const HighResolutionTimer resolution(e.host.platform().clock);
                return Overshoot(lengths, s.sleepWaits, [&](int ms) {
                    if (kind == SleepKind::WaitState) {
                        ScriptValue result;
                        e.engine.RunWait(EngineState::Sleeping, ms, result);
                    } else if (kind == SleepKind::Served) {
                        e.engine.PreciseWait(ms);
                    } else {
                        PreciseSleep(e.host.platform().clock, ms);
                    }
                });
            },
            [lengths](const OtherLanguage& l, const Sizes& s) -> std::string {
                return l.name == kPython.name ? PythonSleeps(lengths, s.sleepWaits) : std::string();
            },
            true};
}

std::vector<Workload> AllWorkloads() {
    return {CountingLoop(),
            FunctionCalls(),
            StringBuilding(),
            ArrayFillSum(),
            StringFunctions(),
            Preparation(),
            RobotListing(),
            Pixels(),
            Sleeps("precise-short", SleepKind::Precise, kShortWaits),
            Sleeps("precise-long", SleepKind::Precise, kLongWaits),
            Sleeps("served-long", SleepKind::Served, kLongWaits),
            Sleeps("wait-short", SleepKind::WaitState, kShortWaits),
            Sleeps("wait-long", SleepKind::WaitState, kLongWaits)};
}

std::string Format(const Figures& figures, bool milliseconds) {
    if (!figures.error.empty()) return figures.error;
    char buffer[96];
    if (milliseconds) {
        std::snprintf(buffer, sizeof buffer, "%.3f/%.3f/%.3f ms", figures.values[0],
                      figures.values.size() > 1 ? figures.values[1] : 0.0,
                      figures.values.size() > 2 ? figures.values[2] : 0.0);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.3f s", figures.values[0]);
    }
    return buffer;
}

#ifdef _WIN32
constexpr const char* kEngineLabel = "tavrix.exe";
#else
constexpr const char* kEngineLabel = "tavrix";
#endif

// Reads what --record wrote; the last label read names the engine.
bool ReadRecorded(const std::string& path, std::string& label, std::map<std::string, double>& figures) {
    std::ifstream in(path);
    if (!in) return false;
    std::string name;
    while (in >> name) {
        if (name == "label") {
            in >> label;
            continue;
        }
        double seconds = 0;
        if (!(in >> seconds)) return false;
        figures[name] = seconds;
    }
    return true;
}

int Usage(const std::vector<Workload>& workloads) {
    std::cerr << "usage: tavrix_bench [--quick] [--engine-only] [--rounds N] [--record FILE] "
                 "[--engine-figures FILE] [--list] [WORKLOAD...]\nworkloads:";
    for (const Workload& w : workloads) std::cerr << ' ' << w.name;
    std::cerr << '\n';
    return 2;
}

}  // namespace

int Main(const std::vector<std::string>& args) {
    const std::vector<Workload> workloads = AllWorkloads();
    Sizes sizes;
    bool others = true;
    std::vector<std::string> chosen;
    int rounds = 3;
    bool moreTurnsWhenShort = true;
    constexpr int kMostTurns = 9;
    std::string recordPath, figuresPath;
    for (std::size_t a = 0; a < args.size(); ++a) {
        const std::string& arg = args[a];
        if (arg == "--quick") {
            sizes = {1000000, 100000, 100000, 300, 2, 10, 1000, 18, 3};
            rounds = 1;
            moreTurnsWhenShort = false;
        } else if (arg == "--rounds" && a + 1 < args.size() && std::atoi(args[a + 1].c_str()) > 0) {
            rounds = std::atoi(args[++a].c_str());
            moreTurnsWhenShort = false;
        } else if ((arg == "--record" || arg == "--engine-figures") && a + 1 < args.size()) {
            (arg == "--record" ? recordPath : figuresPath) = args[++a];
        } else if (arg == "--engine-only") {
            others = false;
        } else if (arg == "--list") {
            for (const Workload& w : workloads) std::cout << w.name << "  " << w.what << '\n';
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage(workloads);
        } else if (std::none_of(workloads.begin(), workloads.end(),
                                [&](const Workload& w) { return w.name == arg; })) {
            std::cerr << "tavrix_bench: no workload " << arg << '\n';
            return Usage(workloads);
        } else {
            chosen.push_back(arg);
        }
    }
    std::vector<OtherLanguage> languages;
#ifdef _WIN32
    // The Linux interpreters cannot be started from a Windows program under Wine; probing them only stalls.
    others = false;
#endif
    if (others) {
        for (const OtherLanguage& language : {kPython, kLua, kTcl})
            if (Available(language)) languages.push_back(language);
    }
    std::string label = "tavrix";
    std::map<std::string, double> recorded;
    if (!figuresPath.empty() && !ReadRecorded(figuresPath, label, recorded)) {
        std::cerr << "tavrix_bench: cannot read " << figuresPath << '\n';
        return 2;
    }
    std::ofstream record;
    if (!recordPath.empty()) {
        record.open(recordPath, std::ios::app);
        record << "label " << kEngineLabel << '\n';
    }
    for (const Workload& w : workloads) {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), w.name) == chosen.end()) continue;
        const bool ms = w.overshoot;
        if (!figuresPath.empty() && !recorded.count(w.name)) continue;
        // Overshoot figures and the pixel figures describe one run each; only plain times take rounds.
        const bool timed = !ms && !w.format;
        const int turns = timed ? rounds : 1;
        std::vector<std::string> programs;
        for (const OtherLanguage& language : languages)
            programs.push_back(w.other ? w.other(language, sizes) : std::string());
        std::optional<Figures> best;
        std::vector<std::optional<Figures>> bestOthers(languages.size());
        // A workload of a tenth of a second is disturbed by a few milliseconds of another process: unless the
        // rounds were given, such short ones take more turns, until the engine has run about a second.
        double engineSeconds = 0;
        for (int turn = 0;
             turn < turns || (timed && moreTurnsWhenShort && turn < kMostTurns && engineSeconds < 1.0);
             ++turn) {
            Figures figures = figuresPath.empty() ? w.engine(sizes) : Figures{{recorded[w.name]}, ""};
            engineSeconds += figures.error.empty() ? figures.values[0] : 1.0;
            KeepBest(best, std::move(figures));
            for (std::size_t i = 0; i < languages.size(); ++i)
                if (!programs[i].empty()) KeepBest(bestOthers[i], RunOther(languages[i], programs[i]));
        }
        const Figures& mine = *best;
        if (record.is_open() && timed && mine.error.empty())
            record << w.name << ' ' << mine.values[0] << '\n';
        std::string line = w.name + std::string(w.name.size() < 14 ? 14 - w.name.size() : 1, ' ') + label +
                           " " + (w.format && mine.error.empty() ? w.format(mine) : Format(mine, ms));
        for (std::size_t i = 0; i < languages.size(); ++i) {
            if (!bestOthers[i]) continue;
            const Figures& theirs = *bestOthers[i];
            line += "   " + std::string(languages[i].name) + " " + Format(theirs, ms);
            if (w.otherDivisor != 1) line += " at 1/" + std::to_string(w.otherDivisor) + " size";
            if (!ms && w.otherDivisor == 1 && mine.error.empty() && theirs.error.empty() &&
                theirs.values[0] > 0) {
                char ratio[32];
                std::snprintf(ratio, sizeof ratio, " (x%.2f)", mine.values[0] / theirs.values[0]);
                line += ratio;
            }
        }
        std::cout << line << std::endl;
    }
    std::filesystem::remove_all(Scratch("robots"));
    return 0;
}

}  // namespace tavrix::bench

int main(int argc, char** argv) {
    return tavrix::bench::Main(std::vector<std::string>(argv + 1, argv + argc));
}
