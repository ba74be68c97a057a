// Robots run by tavrixc.exe against real windows of other processes: our own test program, which the robots
// start themselves, and the notepad that comes with the system. Each case of the *.golden files in windows/
// is one robot and the exact output tavrixc must print for it; "{TestPrograms}" in a robot stands for the
// folder of the test programs, which is also the folder tavrixc runs in. The robots wait for what they check
// with generous time-outs of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/path.h"
#include "platform/win32/win32_windows.h"
#include "support/child_process.h"
#include "support/golden_corpus.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

// Far above what any robot here needs, so only a robot that hangs meets it.
constexpr unsigned kRobotTimeoutMs = 180000;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Windows a robot started and, having failed, left open.
std::vector<WindowId> LeftoverWindows(Windows& windows) {
    std::vector<WindowId> left;
    for (WindowId window : windows.TopLevelWindows()) {
        const std::string className = windows.ClassName(window, 255);
        if (className == "TavrixControlTest" || className == "Notepad") left.push_back(window);
    }
    return left;
}

// Ends what a failed robot (or an earlier test program) left running, so that each case starts on a clean
// desktop.
void EndLeftoverPrograms() {
    Win32Windows windows;
    for (WindowId window : LeftoverWindows(windows)) windows.EndOwnerProcess(window);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!LeftoverWindows(windows).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

class WindowScriptTest : public testing::TestWithParam<test::GoldenCase> {
  protected:
    void SetUp() override { EndLeftoverPrograms(); }
    void TearDown() override { EndLeftoverPrograms(); }
};

TEST_P(WindowScriptTest, PrintsExactlyTheExpectedBoxes) {
    const test::GoldenCase& c = GetParam();
    const std::string programs = FolderOf(test::SiblingProgram("win32_control_app"));
    test::TempFolder folder;
    const std::string path = folder.Join("robot.txt");
    test::WriteBytes(path, ReplaceAll(c.robot, "{TestPrograms}", programs));
    const test::ProgramRun run = test::RunProgram(
        TAVRIX_CONSOLE_PROGRAM, {"--robots", folder.path(), c.command, path}, programs, kRobotTimeoutMs);
    ASSERT_TRUE(run.finished) << "tavrixc did not end in time; it printed:\n" << run.output << run.errors;
    EXPECT_EQ(run.output, c.expected) << run.errors;
    EXPECT_EQ(run.status, c.exitStatus) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Robots, WindowScriptTest,
                         testing::ValuesIn(test::ReadGoldenCorpus(TAVRIX_TEST_DATA_DIR "/golden/windows")),
                         [](const testing::TestParamInfo<test::GoldenCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace tavrix
