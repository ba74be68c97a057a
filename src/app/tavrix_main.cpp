// tavrix.exe: one instance per user session, its main window, its tray icon and its message loop. A second
// start hands its robot run over to the running instance and waits until that run is over.
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "app/startup.h"
#include "base/app_title.h"
#include "platform/host/platform_host.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_scheduler.h"
#include "playback/robot_runner.h"
#include "robot/robot_library.h"
#include "script/builtins/builtin_families.h"
#include "script/engine.h"
#include "script/script_file.h"
#include "ui/main_window_model.h"
#include "ui/win32/main_dialog_ids.h"
#include "ui/win32/main_window.h"
#include "ui/win32/robot_editors.h"
#include "ui/win32/schedule_windows.h"
#include "ui/win32/tray_icon.h"

namespace tavrix {

namespace {

constexpr char kTrayTip[] = "Tavrix - Automate your computer!";
// Our main window carries this property, so a second instance finds it and not a message box that shares
// its title.
constexpr char kMainWindowMark[] = "Tavrix Main Window";

struct FoundWindow {
    HWND window = nullptr;
};

BOOL CALLBACK FindMainWindowProc(HWND window, LPARAM param) {
    char title[sizeof(kAppTitle) + 1] = {};
    GetWindowTextA(window, title, sizeof(title));
    if (std::string(title) != kAppTitle || !GetPropA(window, kMainWindowMark)) return TRUE;
    reinterpret_cast<FoundWindow*>(param)->window = window;
    return FALSE;
}

// The running instance's main window: the top-level window titled "Tavrix" that is ours.
HWND FindRunningMainWindow() {
    FoundWindow found;
    EnumWindows(FindMainWindowProc, reinterpret_cast<LPARAM>(&found));
    return found.window;
}

class CMarquelApp {
  public:
    CMarquelApp(HINSTANCE instance, std::string commandLine)
        : instance_(instance), commandLine_(std::move(commandLine)) {}
    ~CMarquelApp() {
        // The window's last messages must not reach a model that has gone.
        if (dialog_) dialog_->SetModel(nullptr);
    }
    CMarquelApp(const CMarquelApp&) = delete;
    CMarquelApp& operator=(const CMarquelApp&) = delete;

    int Run();

  private:
    int HandOff();
    bool CreateWindows();
    int MessageLoop();

    HINSTANCE instance_;
    std::string commandLine_;
    win32::UniqueKernelHandle mutex_;
    PlatformHost host_;
    std::unique_ptr<CMarquel_ScriptFile> script_;
    std::unique_ptr<CMarquel_Script> engine_;
    std::unique_ptr<CRobotRunner> runner_;
    std::unique_ptr<win32::CMarquelDlg> dialog_;
    std::unique_ptr<win32::CRobotEditors> editors_;
    std::unique_ptr<CMainWindowModel> model_;
    Win32Scheduler scheduler_;
    std::unique_ptr<win32::Win32ScheduleWindows> scheduleWindows_;
    win32::UniqueIcon trayIcon_;
    win32::CTrayIcon tray_;
};

int CMarquelApp::Run() {
    INITCOMMONCONTROLSEX controls{sizeof(controls),
                                  ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    mutex_.reset(CreateMutexA(nullptr, TRUE, kMutexName));
    if (mutex_ && GetLastError() == ERROR_ALREADY_EXISTS) return HandOff();
    // The first instance only marks its presence: it keeps the mutex open, not owned, so that second
    // instances can take it in turn.
    if (mutex_) ReleaseMutex(mutex_.get());
    bool created = false;
    for (int attempt = 0; attempt < kWindowCreationAttempts && !created; ++attempt) created = CreateWindows();
    // Without a main window nothing could ever end the program: it ends at once instead.
    if (!created) return 1;
    return MessageLoop();
}

int CMarquelApp::HandOff() {
    // Second instances hand off one at a time, each until the run it asked for is over.
    WaitForSingleObject(mutex_.get(), INFINITE);
    HWND window = FindRunningMainWindow();
    if (window) {
        ShowWindow(window, SW_SHOWNORMAL);
        SetFocus(window);
        SetForegroundWindow(window);
        const CommandLineRequest request = ParseCommandLine(commandLine_);
        if (request.autoRun) {
            Platform& platform = host_.platform();
            const std::size_t index = HandOffIndex(RobotFolder(platform.system), request.robotName, platform);
            SendMessageA(window, win32::WM_RUN_ROBOT, 0, static_cast<LPARAM>(index));
        }
    }
    ReleaseMutex(mutex_.get());
    return 0;
}

bool CMarquelApp::CreateWindows() {
    Platform& platform = host_.platform();
    const CommandLineRequest request = ParseCommandLine(commandLine_);
    MainWindowStart start;
    start.autoRun = request.autoRun;
    start.autoRunName = request.robotName;
    if (!runner_) {
        script_ = std::make_unique<CMarquel_ScriptFile>(platform);
        engine_ = std::make_unique<CMarquel_Script>(platform, *script_, ProgramBuiltins());
        runner_ = std::make_unique<CRobotRunner>(platform, *engine_, *script_, RobotFolder(platform.system));
    }
    model_.reset();
    editors_.reset();
    dialog_ = std::make_unique<win32::CMarquelDlg>(instance_);
    editors_ = std::make_unique<win32::CRobotEditors>(platform, *dialog_, ProgramFolder(platform.system),
                                                      RobotFolder(platform.system));
    model_ = std::make_unique<CMainWindowModel>(platform, *runner_, *dialog_, *editors_,
                                                ProgramFolder(platform.system), RobotFolder(platform.system),
                                                start);
    char programPath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, programPath, MAX_PATH);
    scheduleWindows_ = std::make_unique<win32::Win32ScheduleWindows>(instance_, scheduler_, platform.dialogs,
                                                                     platform.system, programPath);
    model_->SetScheduling(scheduler_, *scheduleWindows_, programPath);
    editors_->SetMainWindow(model_.get());
    dialog_->SetModel(model_.get());
    dialog_->SetTray(&tray_);
    HWND window = dialog_->Create();
    if (!window) return false;
    scheduleWindows_->SetOwner(window);
    SetPropA(window, kMainWindowMark, reinterpret_cast<HANDLE>(1));
    ShowWindow(window, SW_SHOWNORMAL);

    trayIcon_.reset(
        static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(IDI_TRAY), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));
    win32::CTrayIcon::Handlers handlers;
    handlers.onClick = [this] { model_->OnTrayClick(); };
    handlers.offersShow = [this] { return model_->TrayCommandToRemove() == kTrayHide; };
    handlers.onCommand = [this](int command) { model_->OnTrayCommand(command); };
    if (tray_.Create(instance_, window, trayIcon_.get(), kTrayTip, IDR_TRAY_MENU, std::move(handlers)))
        tray_.Add(kTrayIconAttempts);
    return true;
}

int CMarquelApp::MessageLoop() {
    MSG msg;
    // A robot run takes the messages between its lines, the quit message among them; the window remembers
    // that quit was asked for, so the loop ends once the run has returned.
    while (!(dialog_ && dialog_->quitPosted())) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(msg.wParam);
        if (got < 0) break;
        if (dialog_ && dialog_->hwnd() && IsDialogMessageA(dialog_->hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return dialog_ ? dialog_->exitCode() : 0;
}

}  // namespace

}  // namespace tavrix

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    tavrix::CMarquelApp app(instance, commandLine ? commandLine : "");
    return app.Run();
}
