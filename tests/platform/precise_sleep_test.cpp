// How PreciseSleep spends a wait: the bulk slept, the last stretch spun with yields on the counter, never
// ending before the wait is over.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/precise_sleep.h"
#include "platform/sim/sim_clock.h"

namespace tavrix {
namespace {

constexpr std::int64_t kYieldUs = 100;

// Every Sleep call is recorded; a yield costs 100 us, a sleep `sleepPercent` of its milliseconds (below 100:
// a sleep that wakes early, above: one stretched by the scheduler).
class RecordingClock : public Clock {
  public:
    RecordingClock(std::int64_t frequency, int sleepPercent)
        : frequency_(frequency), sleepPercent_(sleepPercent) {}
    std::uint32_t TickCount() override { return static_cast<std::uint32_t>(nowUs_ / 1000); }
    std::int64_t PerformanceCounter() override { return nowUs_ * frequency_ / 1'000'000; }
    std::int64_t PerformanceFrequency() override { return frequency_; }
    void Sleep(std::uint32_t ms) override {
        sleeps.push_back(ms);
        nowUs_ += ms == 0 ? kYieldUs : static_cast<std::int64_t>(ms) * 10 * sleepPercent_;
    }
    std::int64_t nowUs() const { return nowUs_; }
    std::vector<std::uint32_t> sleeps;

  protected:
    void Advance(std::int64_t us) { nowUs_ += us; }
    int percent() const { return sleepPercent_; }

  private:
    std::int64_t frequency_;
    int sleepPercent_;
    std::int64_t nowUs_ = 0;
};

struct SleepCase {
    const char* name;
    int ms;
    std::int64_t frequency;
    int sleepPercent;
    std::vector<std::uint32_t> expectedSleeps;  // empty: only the bounds are checked
};

std::vector<std::uint32_t> Then(std::vector<std::uint32_t> sleeps, std::size_t yields) {
    sleeps.insert(sleeps.end(), yields, 0);
    return sleeps;
}

class PreciseSleepTest : public ::testing::TestWithParam<SleepCase> {};

TEST_P(PreciseSleepTest, SleepsTheBulkAndSpinsTheRestNeverEndingEarly) {
    const SleepCase& c = GetParam();
    RecordingClock clock(c.frequency, c.sleepPercent);
    PreciseSleep(clock, c.ms);
    if (!c.expectedSleeps.empty()) {
        EXPECT_EQ(clock.sleeps, c.expectedSleeps);
    }
    if (c.ms > 0) {
        EXPECT_GE(clock.nowUs(), c.ms * 1000);
        // Unless a sleep itself overshot, the wait ends within one yield (and a counter step) of its end.
        if (c.sleepPercent <= 100 && c.frequency > 0) {
            EXPECT_LE(clock.nowUs(), c.ms * 1000 + kYieldUs + 31);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Waits, PreciseSleepTest,
    ::testing::Values(SleepCase{"NegativeReturnsAtOnce", -1, 1'000'000, 100, {}},
                      SleepCase{"ZeroYieldsOnce", 0, 1'000'000, 100, {0}},
                      SleepCase{"TwoMillisecondsOnlySpin", 2, 1'000'000, 100, Then({}, 20)},
                      SleepCase{"ShortWaitSleepsThenSpins", 3, 1'000'000, 100, Then({1}, 20)},
                      SleepCase{"LongWaitSleepsThenSpins", 1000, 1'000'000, 100, Then({998}, 20)},
                      SleepCase{"EarlyWakingSleepSleepsAgain", 20, 1'000'000, 50,
                                Then({18, 9, 4, 2, 1, 1}, 25)},
                      SleepCase{"OvershootingSleepEndsAtOnce", 20, 1'000'000, 200, {18}},
                      SleepCase{"CoarseCounterIsNotRoundedDown", 7, 32'768, 100, {}},
                      SleepCase{"NoCounterSleeps", 3, 0, 100, {3}}),
    [](const ::testing::TestParamInfo<SleepCase>& info) { return std::string(info.param.name); });

// On the virtual clock, whose yields cost 10 us, every length ends no earlier and at most one yield later.
TEST(PreciseSleepTest, EndsWithinAYieldOfTheWaitOnTheSimulatedClock) {
    for (int ms : {1, 2, 3, 9, 10, 55, 1000, 3'600'000}) {
        SimClock clock;
        clock.AdvanceMicroseconds(123);
        const std::int64_t start = clock.NowMicroseconds();
        PreciseSleep(clock, ms);
        const std::int64_t waited = clock.NowMicroseconds() - start;
        EXPECT_GE(waited, ms * 1000LL) << ms;
        EXPECT_LE(waited, ms * 1000LL + 10) << ms;
    }
}

// A clock that sleeps in microseconds and overshoots by at most 250 us: each sleep takes `sleepPercent` of
// what it asks, and the spin covers what is left.
class FineRecordingClock : public RecordingClock {
  public:
    explicit FineRecordingClock(int sleepPercent) : RecordingClock(1'000'000'000, sleepPercent) {}
    void SleepMicroseconds(std::int64_t us) override {
        fineSleeps.push_back(us);
        if (us <= 0) {
            Sleep(0);
        } else {
            Advance(us * percent() / 100);
        }
    }
    std::int64_t SleepOvershootMicroseconds() override { return 250; }
    std::vector<std::int64_t> fineSleeps;
};

struct FineSleepCase {
    const char* name;
    int ms;
    int sleepPercent;
    std::vector<std::int64_t> expectedSleeps;  // microseconds; 0 is a yield of the spin
};

class FineSleepTest : public ::testing::TestWithParam<FineSleepCase> {};

// Where sleeps are fine the spin is only the clock's margin, not a whole two milliseconds.
TEST_P(FineSleepTest, SpinsOnlyTheClocksMargin) {
    const FineSleepCase& c = GetParam();
    FineRecordingClock clock(c.sleepPercent);
    PreciseSleep(clock, c.ms);
    EXPECT_EQ(clock.fineSleeps, c.expectedSleeps);
    EXPECT_GE(clock.nowUs(), c.ms * 1000);
    if (c.sleepPercent <= 100) {
        EXPECT_LE(clock.nowUs(), c.ms * 1000 + kYieldUs);
    }
}

std::vector<std::int64_t> ThenYields(std::vector<std::int64_t> sleeps, std::size_t yields) {
    sleeps.insert(sleeps.end(), yields, 0);
    return sleeps;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, FineSleepTest,
    ::testing::Values(FineSleepCase{"OneMillisecondSleepsMostOfIt", 1, 100, ThenYields({750}, 3)},
                      FineSleepCase{"LongWaitSleepsAllButTheMargin", 1000, 100, ThenYields({999'750}, 3)},
                      FineSleepCase{"OvershootingSleepEndsAtOnce", 10, 200, {9750}}),
    [](const ::testing::TestParamInfo<FineSleepCase>& info) { return std::string(info.param.name); });

TEST(PreciseSleepTest, CounterAfterRoundsUp) {
    RecordingClock clock(32'768, 100);
    EXPECT_EQ(CounterAfter(clock, 5, 0), 5);
    EXPECT_EQ(CounterAfter(clock, 5, 1), 5 + 33);
    EXPECT_EQ(CounterAfter(clock, 0, 1000), 32'768);
    EXPECT_EQ(CounterAfter(clock, 0, 1001), 32'768 + 33);
    // A month at a nanosecond counter does not overflow.
    RecordingClock fine(1'000'000'000, 100);
    EXPECT_EQ(CounterAfter(fine, 0, 2'592'000'000LL), 2'592'000'000'000'000LL);
}

}  // namespace
}  // namespace tavrix
