// Sound of the simulated desktop: plays nothing, remembers what it was asked. A file the test has not made
// playable fails to open, as a missing or unreadable file does.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace tavrix {

struct SimPlayed {
    std::string file;
    bool wait = false;
};

class SimSound : public Sound {
  public:
    bool Play(const std::string& file, bool wait) override;
    void Stop() override { playing_.clear(); }
    bool SetWaveVolume(int percent) override;

    // Test control.
    void MakePlayable(const std::string& file) { playable_.insert(file); }
    const std::vector<SimPlayed>& Played() const { return played_; }
    // The file still playing in the background; empty when none.
    const std::string& Playing() const { return playing_; }
    int Volume() const { return volume_; }

  private:
    std::set<std::string> playable_;
    std::vector<SimPlayed> played_;
    std::string playing_;
    int volume_ = 100;
};

}  // namespace tavrix
