// Ctrl+C during tavrixc run acts as the end hotkey: the pass stops before its next line and no pass follows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "app/console/console.h"
#include "platform/console_interrupt.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

#ifndef _WIN32
TEST(ConsoleStopTest, InterruptStopsTheRunBeforeItsNextLine) {
    test::TempFolder folder;
    std::string path = folder.Join("loop.txt");
    // Two passes of a long loop, then a line that would show a box if the run went on.
    test::WriteBytes(
        path,
        "[General]\nName=loop\nStartKey=None\nEndKey=None\nDescription=\nEnable=1\nRepeatOption=0\n"
        "RepeatTimes=2\nOriginalSpeed=1\nUseSimilarWin=0\nUseRecWin=0\n[Script]\n"
        "For $i = 1 To 1000000\nNext\n$after = $loop_was_not_stopped\n");
    // Holds the handler for the whole test, so that no interrupt falls through to the default action.
    ConsoleInterrupt guard;
    std::atomic<bool> done{false};
    std::thread presser([&] {
        // Presses again whenever a new run has reset the request, until the command returns.
        while (!done) {
            if (!guard.Requested()) std::raise(SIGINT);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    std::istringstream in;
    std::ostringstream out, err;
    int status = RunConsole({"--robots", folder.path(), "run", path}, in, out, err);
    done = true;
    presser.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.str(), "");
}
#endif

}  // namespace
}  // namespace tavrix
