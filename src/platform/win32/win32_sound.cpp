#include "platform/win32/win32_sound.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <mmsystem.h>

#include <string>

namespace tavrix {

namespace {

bool Mci(const std::string& command) {
    return mciSendStringA(command.c_str(), nullptr, 0, nullptr) == 0;
}

}  // namespace

bool Win32Sound::Play(const std::string& file, bool wait) {
    Stop();
    // A quote would end the file name early and let the rest of the text run as MCI options.
    if (file.find('"') != std::string::npos) return false;
    if (!Mci("open \"" + file + "\" alias PlayMe")) return false;
    open_ = true;
    if (!wait) return Mci("play PlayMe");
    const bool played = Mci("play PlayMe wait");
    Stop();
    return played;
}

void Win32Sound::Stop() {
    if (open_) Mci("close PlayMe");
    open_ = false;
}

bool Win32Sound::SetWaveVolume(int percent) {
    const DWORD level = static_cast<DWORD>(percent) * 0xFFFF / 100;
    return waveOutSetVolume(nullptr, level | (level << 16)) == MMSYSERR_NOERROR;
}

}  // namespace tavrix
