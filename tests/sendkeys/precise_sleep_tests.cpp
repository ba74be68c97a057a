// How PreciseSleep spends a wait: spinning on the counter for short waits, sleeping for long ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "script/builtins/precise_sleep.h"

namespace tavrix {
namespace {

// Every Sleep call is recorded; a yield costs 100 us of counter time, a sleep its milliseconds.
class RecordingClock : public Clock {
  public:
    explicit RecordingClock(std::int64_t frequency = 1'000'000) : frequency_(frequency) {}
    std::uint32_t TickCount() override { return static_cast<std::uint32_t>(nowUs_ / 1000); }
    std::int64_t PerformanceCounter() override { return nowUs_; }
    std::int64_t PerformanceFrequency() override { return frequency_; }
    void Sleep(std::uint32_t ms) override {
        sleeps.push_back(ms);
        nowUs_ += ms == 0 ? 100 : static_cast<std::int64_t>(ms) * 1000;
    }
    std::int64_t nowUs() const { return nowUs_; }
    std::vector<std::uint32_t> sleeps;

  private:
    std::int64_t frequency_;
    std::int64_t nowUs_ = 0;
};

struct SleepCase {
    const char* name;
    int ms;
    bool win9x;
    std::int64_t frequency;
    std::vector<std::uint32_t> expectedSleeps;
};

class PreciseSleepTest : public ::testing::TestWithParam<SleepCase> {};

TEST_P(PreciseSleepTest, SleepsAsExpected) {
    const SleepCase& c = GetParam();
    RecordingClock clock(c.frequency);
    PreciseSleep(clock, c.ms, c.win9x);
    EXPECT_EQ(clock.sleeps, c.expectedSleeps);
    if (c.ms > 0) {
        EXPECT_GE(clock.nowUs(), c.ms * 1000);
    }
}

std::vector<std::uint32_t> Yields(std::size_t n) {
    return std::vector<std::uint32_t>(n, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, PreciseSleepTest,
    ::testing::Values(SleepCase{"NegativeReturnsAtOnce", -1, false, 1'000'000, {}},
                      SleepCase{"ZeroYieldsOnce", 0, false, 1'000'000, {0}},
                      SleepCase{"ShortWaitSpins", 3, false, 1'000'000, Yields(30)},
                      SleepCase{"NineMillisecondsStillSpin", 9, false, 1'000'000, Yields(90)},
                      SleepCase{"TenMillisecondsSleep", 10, false, 1'000'000, {10}},
                      SleepCase{"OldPlatformSpinsLonger", 30, true, 1'000'000, Yields(300)},
                      SleepCase{"OldPlatformSleepsFrom55", 55, true, 1'000'000, {55}},
                      SleepCase{"NoCounterSleeps", 3, false, 0, {3}}),
    [](const ::testing::TestParamInfo<SleepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrix
