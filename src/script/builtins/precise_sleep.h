// The millisecond wait of every input operation: short waits spin on the performance counter so that the
// default key delays of a few milliseconds are not stretched to the scheduler's tick.
#pragma once

#include "platform/clock.h"

namespace tavrix {

// ms < 0 returns at once, 0 yields the processor once. `win9x` selects the longer tick of that platform
// family, below which waits spin.
void PreciseSleep(Clock& clock, int ms, bool win9x = false);

}  // namespace tavrix
