// The simulated desktop: one deterministic state object behind every desktop family of the sim backend. Tests
// drive it through its members' test-control calls.
#pragma once

#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_dialogs.h"
#include "platform/sim/sim_hotkeys.h"
#include "platform/sim/sim_input.h"
#include "platform/sim/sim_messages.h"
#include "platform/sim/sim_net.h"
#include "platform/sim/sim_screen.h"
#include "platform/sim/sim_sound.h"
#include "platform/sim/sim_windows.h"

namespace tavrix {

struct SimDesktop {
    SimClock clock;
    SimDialogs dialogs;
    SimMessages messages;
    // The cursor moves over the screen's rectangle.
    SimInput input{clock, [this] { return screen.ScreenRect(); }};
    SimSound sound;
    SimClipboard clipboard;
    SimNet net;
    SimWindows windows{clock, input};
    SimScreen screen{windows};
    SimHotkeys hotkeys{messages};
};

}  // namespace tavrix
