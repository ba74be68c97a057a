// Processes: the same cases on POSIX natively and Win32 under Wine, with a helper program of our own.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/child_process.h"
#include "support/test_platform.h"
#include "system_backends.h"

#ifdef _WIN32
#include <process.h>
#define TAVRIX_GETPID _getpid
#else
#include <unistd.h>
#define TAVRIX_GETPID getpid
#endif

namespace tavrix {
namespace {

constexpr auto kPatience = std::chrono::seconds(30);

std::string Child() {
    return "\"" + test::SiblingProgram("system_child") + "\"";
}

bool Listed(Processes& processes, std::uint32_t pid, std::string* name = nullptr) {
    std::optional<std::vector<ProcessEntry>> list = processes.List();
    if (!list) return false;
    for (const ProcessEntry& entry : *list) {
        if (entry.pid == pid) {
            if (name) *name = entry.exeName;
            return true;
        }
    }
    return false;
}

// Polls until the condition holds or the patience runs out.
template <typename Condition>
bool WaitFor(Condition condition) {
    auto end = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

class ProcessesTest : public ::testing::Test {
  protected:
    test::RealProcesses processes;
};

TEST_F(ProcessesTest, TheListHoldsThisProgramByFileName) {
    std::string name;
    ASSERT_TRUE(Listed(processes, static_cast<std::uint32_t>(TAVRIX_GETPID()), &name));
    EXPECT_EQ(name, test::kWindowsBackend ? "system_contract_tests.exe" : "system_contract_tests");
}

TEST_F(ProcessesTest, AKeptChildReportsItsExitCode) {
    for (int code : {0, 7, 255}) {
        SCOPED_TRACE(code);
        StartRequest request;
        request.commandLine = Child() + " exit " + std::to_string(code);
        request.keepChild = true;
        StartResult started = processes.Start(request);
        ASSERT_EQ(started.status, StartStatus::Started) << started.errorText;
        ASSERT_NE(started.child, nullptr);
        EXPECT_NE(started.pid, 0u);
        EXPECT_TRUE(WaitFor([&] { return started.child->ExitCode() != kProcessStillActive; }));
        EXPECT_EQ(started.child->ExitCode(), static_cast<std::uint32_t>(code));
    }
}

TEST_F(ProcessesTest, AMissingProgramFailsWithTheSystemsWords) {
    StartRequest request;
    request.commandLine = "\"no-such-program-anywhere-71\" arg";
    StartResult result = processes.Start(request);
    EXPECT_EQ(result.status, StartStatus::Failed);
    EXPECT_FALSE(result.errorText.empty());
    EXPECT_EQ(processes.Start(StartRequest{}).status, StartStatus::Failed);
}

TEST_F(ProcessesTest, TheWorkingFolderIsTheChildsCurrentFolder) {
    test::TempFolder folder;
    StartRequest request;
    request.commandLine = Child() + " touch made.txt";
    request.workDir = folder.path();
    request.keepChild = true;
    StartResult started = processes.Start(request);
    ASSERT_EQ(started.status, StartStatus::Started) << started.errorText;
    ASSERT_TRUE(WaitFor([&] { return started.child->ExitCode() != kProcessStillActive; }));
    EXPECT_TRUE(test::Exists(folder.Join("made.txt")));
}

TEST_F(ProcessesTest, ADetachedChildCanBeFoundReprioritisedAndEnded) {
    StartRequest request;
    request.commandLine = Child() + " sleep 60";
    StartResult started = processes.Start(request);
    ASSERT_EQ(started.status, StartStatus::Started) << started.errorText;
    EXPECT_EQ(started.child, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Listed(processes, started.pid); }));
    EXPECT_TRUE(processes.SetPriority(started.pid, priority::kIdle));
    EXPECT_TRUE(processes.Terminate(started.pid, 0));
    EXPECT_TRUE(WaitFor([&] { return !Listed(processes, started.pid); }));
    EXPECT_FALSE(processes.Terminate(0, 0));
}

TEST_F(ProcessesTest, OtherCredentialsNeedTheLogonService) {
    StartRequest request;
    request.commandLine = Child() + " exit 0";
    request.logon = LogonCredentials{"nobody", "", "secret", 1};
    StartResult result = processes.Start(request);
    // Where the service exists the outcome depends on the machine's accounts.
    if (!processes.LogonAvailable()) {
        EXPECT_EQ(result.status, StartStatus::LogonUnavailable);
    }
}

}  // namespace
}  // namespace tavrix
