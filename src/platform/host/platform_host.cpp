#include "platform/host/platform_host.h"

#ifdef _WIN32
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_drives.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_hotkeys.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_messages.h"
#include "platform/win32/win32_net.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_screen.h"
#include "platform/win32/win32_shell_files.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/win32_system_info.h"
#include "platform/win32/win32_windows.h"
#else
#include "platform/posix/posix_clock.h"
#include "platform/posix/posix_drives.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_net.h"
#include "platform/posix/posix_processes.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_shell_files.h"
#include "platform/posix/posix_sound.h"
#include "platform/posix/posix_system_info.h"
#include "platform/sim/sim_desktop.h"
#endif

namespace tavrix {

#ifdef _WIN32
struct PlatformHost::Backends {
    Win32Files files;
    Win32SystemInfo system;
    Win32Dialogs dialogs;
    Win32Clock clock;
    Win32Messages messages;
    Win32Input input;
    Win32ShellFiles shellFiles;
    Win32Registry registry;
    Win32Processes processes;
    Win32Drives drives;
    Win32Sound sound;
    Win32Clipboard clipboard;
    Win32Net net;
    Win32Windows windows;
    Win32Screen screen;
    Win32Hotkeys hotkeys;
    Platform Make(Dialogs* chosen) {
        return Platform{files,      system,   chosen ? *chosen : dialogs,
                        clock,      messages, input,
                        shellFiles, registry, processes,
                        drives,     sound,    clipboard,
                        net,        windows,  screen,
                        hotkeys};
    }
};
#else
struct PlatformHost::Backends {
    PosixFiles files;
    PosixSystemInfo system;
    PosixClock clock;
    SimDesktop desktop;
    PosixShellFiles shellFiles;
    PosixRegistry registry{PosixRegistry::DefaultPath()};
    PosixProcesses processes;
    PosixDrives drives;
    PosixSound sound;
    PosixNet net;
    Platform Make(Dialogs* chosen) {
        Dialogs& dialogs = chosen ? *chosen : desktop.dialogs;
        return Platform{
            files,          system,         dialogs, clock, desktop.messages,  desktop.input, shellFiles,
            registry,       processes,      drives,  sound, desktop.clipboard, net,           desktop.windows,
            desktop.screen, desktop.hotkeys};
    }
};
#endif

PlatformHost::PlatformHost(Dialogs* dialogs)
    : backends_(std::make_unique<Backends>()),
      platform_(std::make_unique<Platform>(backends_->Make(dialogs))) {}

PlatformHost::~PlatformHost() = default;

}  // namespace tavrix
