#pragma once

#include "platform/sound.h"

namespace tavrix {

// Plays through MCI under the alias "PlayMe"; the alias is closed before the next sound and at the end.
class Win32Sound : public Sound {
  public:
    Win32Sound() = default;
    ~Win32Sound() override { Stop(); }
    Win32Sound(const Win32Sound&) = delete;
    Win32Sound& operator=(const Win32Sound&) = delete;

    bool Play(const std::string& file, bool wait) override;
    void Stop() override;
    bool SetWaveVolume(int percent) override;

  private:
    bool open_ = false;
};

}  // namespace tavrix
