// Times tavrix.exe's start from outside, for bench/gui_bench.sh: starts the program, then watches for its
// main window and for its robot list (control 1001) to hold every row, without touching the program.
//   gui_bench_probe ROWS PROGRAM [ARGUMENTS]
//   gui_bench_probe --hold   (keeps Wine's desktop up between starts; ends when killed)
// Prints "shown MS" (the main window is visible) and "listed MS" (the list holds ROWS rows), both counted
// from just before the process was created, then ends the program. Exit status 0 when both were seen, 1 when
// the program ended or the time-out passed first, 2 for a usage error.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kRobotList = 1001;
constexpr DWORD kTimeoutMs = 120000;  // far above any start that could count as working

struct Search {
    DWORD process;
    HWND window = nullptr;
};

BOOL CALLBACK FindMain(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != search->process || !GetDlgItem(window, kRobotList)) return TRUE;
    search->window = window;
    return FALSE;
}

class Clock {
  public:
    Clock() {
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&start_);
    }
    double Ms() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) /
               static_cast<double>(frequency_.QuadPart);
    }

  private:
    LARGE_INTEGER frequency_{};
    LARGE_INTEGER start_{};
};

// The command line of the child: every argument from PROGRAM on, each quoted.
std::string CommandLine(int argc, char** argv, int from) {
    std::string line;
    for (int i = from; i < argc; ++i) {
        if (!line.empty()) line += ' ';
        line += '"';
        line += argv[i];
        line += '"';
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--hold") == 0) {
        // Wine closes its desktop a few seconds after the last program using it ends, and the next program
        // then waits for a new one (up to 10 s). A desktop is always there on Windows: holding it keeps the
        // figures the program's own.
        // Its window answers what is sent to every window, as a program on a desktop does; one that never
        // answered would make each start wait for it.
        CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
        return 0;
    }
    if (argc < 3) return 2;
    const long rows = std::atol(argv[1]);
    std::string command = CommandLine(argc, argv, 2);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION child{};
    const Clock clock;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &child))
        return 1;
    double shown = -1;
    double listed = -1;
    HWND list = nullptr;
    while (listed < 0 && clock.Ms() < kTimeoutMs && WaitForSingleObject(child.hProcess, 0) == WAIT_TIMEOUT) {
        if (!list) {
            Search search{child.dwProcessId};
            EnumWindows(FindMain, reinterpret_cast<LPARAM>(&search));
            if (search.window) list = GetDlgItem(search.window, kRobotList);
        }
        if (list && shown < 0 && IsWindowVisible(GetParent(list))) shown = clock.Ms();
        DWORD_PTR count = 0;
        // A program busy loading does not answer: the question waits in its queue, then counts.
        if (list && SendMessageTimeoutA(list, LVM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, 1000, &count) &&
            static_cast<long>(count) >= rows && shown >= 0)
            listed = clock.Ms();
        // Each look is a round trip to the Wine server, which the program needs for its own start: a look
        // every 10 ms is fine enough for goals of half a second and more, and leaves the server to it.
        if (listed < 0) Sleep(10);
    }
    TerminateProcess(child.hProcess, 0);
    WaitForSingleObject(child.hProcess, 10000);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    if (listed < 0) return 1;
    std::printf("shown %.1f\nlisted %.1f\n", shown, listed);
    return 0;
}
