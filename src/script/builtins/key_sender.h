// The send-keys state the engine owns for its whole life: delays, modes, modifier bits and the target window.
#pragma once

#include "platform/platform.h"

namespace tavrix {

class KeySender {
public:
    explicit KeySender(Platform& platform) : platform_(platform) {}

    int keyDelay = 5;           // ms after every key-up; -1 none, 0 yields once
    int keyDownDelay = 1;       // ms after every key-down
    bool capslockMode = true;   // CapsLock off for the duration of a send
    bool attachMode = false;    // attach to the foreground thread during a send without target

private:
    [[maybe_unused]] Platform& platform_;
};

}  // namespace tavrix
