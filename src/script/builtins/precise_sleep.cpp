#include "script/builtins/precise_sleep.h"

namespace tavrix {

namespace {
constexpr int kSpinBelowMs = 10;
constexpr int kSpinBelowMs9x = 55;
}  // namespace

void PreciseSleep(Clock& clock, int ms, bool win9x) {
    if (ms < 0) return;
    if (ms == 0) {
        clock.Sleep(0);
        return;
    }
    const std::int64_t frequency = clock.PerformanceFrequency();
    if (ms < (win9x ? kSpinBelowMs9x : kSpinBelowMs) && frequency > 0) {
        const std::int64_t start = clock.PerformanceCounter();
        int elapsed = 0;
        do {
            clock.Sleep(0);
            elapsed = static_cast<int>(static_cast<double>(clock.PerformanceCounter() - start) /
                                       static_cast<double>(frequency) * 1000.0);
        } while (elapsed < ms);
        return;
    }
    clock.Sleep(static_cast<std::uint32_t>(ms));
}

}  // namespace tavrix
