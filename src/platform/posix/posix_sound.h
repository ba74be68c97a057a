// Linux has no sound device of the kind scripts address: playing and the wave volume answer failure.
#pragma once

#include "platform/sound.h"

namespace tavrix {

class PosixSound : public Sound {
  public:
    bool Play(const std::string&, bool) override { return false; }
    void Stop() override {}
    bool SetWaveVolume(int) override { return false; }
};

}  // namespace tavrix
