// The platform families handed to whoever needs them. Built at the entry points, never a global.
#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/hotkeys.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/net.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/screen.h"
#include "platform/shell_files.h"
#include "platform/sound.h"
#include "platform/system_info.h"
#include "platform/windows.h"

namespace tavrix {

struct Platform {
    Files& files;
    SystemInfo& system;
    Dialogs& dialogs;
    Clock& clock;
    Messages& messages;
    Input& input;
    ShellFiles& shellFiles;
    Registry& registry;
    Processes& processes;
    Drives& drives;
    Sound& sound;
    Clipboard& clipboard;
    Net& net;
    Windows& windows;
    Screen& screen;
    Hotkeys& hotkeys;
};

// The same families, with `input` in place of the platform's own.
inline Platform WithInput(const Platform& p, Input& input) {
    return {p.files,     p.system, p.dialogs, p.clock,     p.messages, input,     p.shellFiles, p.registry,
            p.processes, p.drives, p.sound,   p.clipboard, p.net,      p.windows, p.screen,     p.hotkeys};
}

}  // namespace tavrix
