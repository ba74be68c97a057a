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
// A long loop, and a wait whose whole length the command must not sit out: each robot has two passes, then a
// line that would show a box if the run went on.
TEST(ConsoleStopTest, InterruptStopsTheRunBeforeItsNextLine) {
    const char* const bodies[] = {"For $i = 1 To 1000000\nNext\n", "WAIT(8000)\n"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        test::TempFolder folder;
        std::string path = folder.Join("loop.txt");
        test::WriteBytes(
            path, std::string("[General]\nName=loop\nStartKey=None\nEndKey=None\nDescription=\nEnable=1\n"
                              "RepeatOption=0\nRepeatTimes=2\nOriginalSpeed=1\nUseSimilarWin=0\nUseRecWin=0\n"
                              "[Script]\n") +
                      body + "$after = $loop_was_not_stopped\n");
        // Holds the handler for the whole run, so that no interrupt falls through to the default action.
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
        const auto start = std::chrono::steady_clock::now();
        int status = RunConsole({"--robots", folder.path(), "run", path}, in, out, err);
        const auto took = std::chrono::steady_clock::now() - start;
        done = true;
        presser.join();
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out.str(), "");
        // Far below the wait's 8 s, however busy the machine.
        EXPECT_LT(took, std::chrono::seconds(4));
    }
}
#endif

}  // namespace
}  // namespace tavrix
