// The hook library of the simulated desktop: it only remembers whom it reports to; tests hand the events to
// that window's handler themselves while it is installed.
#pragma once

#include "platform/input_hook.h"

namespace tavrix {

class SimInputHook : public InputHook {
  public:
    bool Install(WindowId window) override {
        Uninstall();
        if (!libraryPresent_) return false;
        target_ = window;
        ++installs_;
        return true;
    }
    void Uninstall() override {
        if (!target_) return;
        target_ = {};
        ++uninstalls_;
    }
    bool IsInstalled() const override { return static_cast<bool>(target_); }

    // Test control.
    // Without the library, Install fails as a missing or broken file does.
    void SetLibraryPresent(bool present) { libraryPresent_ = present; }
    WindowId Target() const { return target_; }
    int Installs() const { return installs_; }
    int Uninstalls() const { return uninstalls_; }

  private:
    bool libraryPresent_ = true;
    WindowId target_;
    int installs_ = 0;
    int uninstalls_ = 0;
};

}  // namespace tavrix
