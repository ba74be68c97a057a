#include "platform/sim/sim_sound.h"

namespace tavrix {

bool SimSound::Play(const std::string& file, bool wait) {
    Stop();
    if (playable_.count(file) == 0) return false;
    played_.push_back({file, wait});
    if (!wait) playing_ = file;
    return true;
}

bool SimSound::SetWaveVolume(int percent) {
    if (percent < 0 || percent > 100) return false;
    volume_ = percent;
    return true;
}

}  // namespace tavrix
