// The run log's lines: how each way an unattended run can end is written.
#include <gtest/gtest.h>

#include "playback/run_log.h"

namespace tavrix {
namespace {

TEST(RunLogTest, OneLinePerWayARunEnds) {
    const LocalTime when{2026, 12, 13, 9, 5, 7, 0, 0};
    const struct {
        const char* robot;
        bool found;
        RunReport report;
        bool busy;
        const char* line;
    } cases[] = {
        {"mail", true, {3, false, 0, 0, true}, false, "2026-12-13 09:05:07  mail  3 passes done"},
        {"mail", true, {1, true, 0, 0, true}, false, "2026-12-13 09:05:07  mail  stopped after 1 pass"},
        {"mail",
         true,
         {2, false, 12, 4, true},
         false,
         "2026-12-13 09:05:07  mail  script error 12 at line 4 after 2 passes"},
        {"mail",
         true,
         {0, false, 7, 9, false},
         false,
         "2026-12-13 09:05:07  mail  script error 7 at line 9, not run"},
        {"gone", false, {}, false, "2026-12-13 09:05:07  gone  robot not found"},
        {"busy", true, {}, true, "2026-12-13 09:05:07  busy  not run, another run was in progress"},
        {"two\r\nlines", false, {}, false, "2026-12-13 09:05:07  two  lines  robot not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RunLogLine({when, c.robot, c.found, c.busy, c.report}), c.line);
    }
}

}  // namespace
}  // namespace tavrix
