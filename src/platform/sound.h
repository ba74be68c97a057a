// Sound output: one sound file played at a time, and the volume of the default wave device.
#pragma once

#include <string>

namespace tavrix {

class Sound {
  public:
    virtual ~Sound() = default;
    // Stops what is playing, then plays `file`: to its end before returning when `wait` is set, otherwise in
    // the background. False when the file cannot be opened or played.
    virtual bool Play(const std::string& file, bool wait) = 0;
    // Stops and releases what is playing, if anything.
    virtual void Stop() = 0;
    // Both channels of the default wave device to `percent` (0-100) of full volume; false when that failed.
    virtual bool SetWaveVolume(int percent) = 0;
};

}  // namespace tavrix
