#include "ui/main_window_model.h"

#include "app/shell/tips_of_the_day.h"
#include "base/app_title.h"
#include "platform/path.h"
#include "playback/hotkey_checks.h"
#include "playback/modifier_release.h"
#include "playback/robot_lookup.h"
#include "playback/run_log.h"
#include "robot/robot_library.h"
#include "robot/robot_list_cache.h"

namespace tavrix {

namespace {

// The list's check box is state image 1 (unchecked) or 2 (checked), kept in bits 12 to 15 of the item state;
// 0 there means no check box at all.
int CheckedOf(unsigned state) {
    const int image = static_cast<int>((state >> 12) & 0xF) - 1;
    return image < 0 ? 0 : image;
}

RobotRowTexts TextsOf(const CRobot& robot) {
    return {robot.Name, robot.StartKey, robot.EndKey, robot.Description};
}

std::string HotkeyNote(const CRobot& robot, const HotkeyRefusal& refusal) {
    std::string note;
    if (refusal.start)
        note =
            "Another program holds the start hotkey " + robot.StartKey + ": this robot does not start by it.";
    if (refusal.end) {
        if (!note.empty()) note += "\n";
        note += "Another program holds the end hotkey " + robot.EndKey + ": this robot does not stop by it.";
    }
    return note;
}

std::string RefusalStatus(std::size_t robots) {
    if (robots == 0) return {};
    if (robots == 1) return "1 robot has a hotkey that another program holds; its row is marked.";
    return std::to_string(robots) + " robots have hotkeys that another program holds; their rows are marked.";
}

}  // namespace

CMainWindowModel::CMainWindowModel(Platform& platform, CRobotRunner& runner, MainWindowView& view,
                                   RobotEditors& editors, std::string programFolder, std::string robotFolder,
                                   MainWindowStart start, MakerAddresses addresses)
    : platform_(platform),
      runner_(runner),
      view_(view),
      editors_(editors),
      programFolder_(std::move(programFolder)),
      robotFolder_(std::move(robotFolder)),
      start_(std::move(start)),
      addresses_(std::move(addresses)),
      hotkeys_(std::make_unique<CHotkeyRegistry>(platform, [this](int id) { OnHotkey(id); })) {}

CMainWindowModel::~CMainWindowModel() = default;

// --- Messages ---

int CMainWindowModel::Tell(const std::string& text, unsigned flags) {
    return platform_.dialogs.ShowMessageBox(view_.Handle(), text, kAppTitle, flags);
}

bool CMainWindowModel::AskYesNo(const std::string& question) {
    return Tell(question, mb::kYesNo | mb::kIconQuestion) == id::kYes;
}

// --- The table and the list ---

void CMainWindowModel::AppendRobot(const CRobot& robot) {
    robots_.push_back(robot);
    refusals_.emplace_back();
    view_.AppendRow(TextsOf(robot));
}

void CMainWindowModel::SetCheckQuietly(int row, bool checked) {
    settingCheck_ = true;
    view_.SetRowChecked(row, checked);
    settingCheck_ = false;
}

void CMainWindowModel::SetRefusal(int row, const HotkeyRefusal& refusal) {
    HotkeyRefusal& current = refusals_[static_cast<std::size_t>(row)];
    if (current == refusal) return;
    current = refusal;
    view_.SetRowHotkeyNote(row, HotkeyNote(robots_[static_cast<std::size_t>(row)], refusal));
}

void CMainWindowModel::ShowRefusalStatus() {
    std::size_t marked = 0;
    for (const HotkeyRefusal& refusal : refusals_) marked += refusal.any() ? 1 : 0;
    std::string status = RefusalStatus(marked);
    if (status == status_) return;
    status_ = status;
    view_.SetStatusText(status_);
}

void CMainWindowModel::RegisterAll() {
    std::vector<HotkeyRefusal> refusals = hotkeys_->RegisterAllRobotHotkeys(robots_);
    for (std::size_t row = 0; row < refusals.size(); ++row) SetRefusal(static_cast<int>(row), refusals[row]);
    ShowRefusalStatus();
}

void CMainWindowModel::UnregisterAll() {
    hotkeys_->UnregisterAllRobotHotkeys(robots_);
}

void CMainWindowModel::ReloadRobotList() {
    robots_.clear();
    refusals_.clear();
    view_.DeleteAllRows();
    for (const CRobot& robot :
         LoadRobotList(robotFolder_, JoinPath(programFolder_, kRobotListCacheName), platform_)) {
        AppendRobot(robot);
        if (robot.Enable == 0) continue;
        // The file says enabled already: the check box and the hotkeys follow it, and nothing is written.
        const int row = static_cast<int>(robots_.size()) - 1;
        SetCheckQuietly(row, true);
        SetRefusal(row, RegisterRobotHotkeys(*hotkeys_, robot));
    }
    ShowRefusalStatus();
}

int CMainWindowModel::OnItemChanged(int row, unsigned oldState, unsigned newState) {
    if (oldState == 0 && newState == 0) return 0;
    const int checked = CheckedOf(newState);
    if (CheckedOf(oldState) == checked) return 0;  // selection and focus changes end here
    if (settingCheck_ || row < 0 || static_cast<std::size_t>(row) >= robots_.size()) return 0;
    ApplyUserCheck(row, checked != 0);
    return 0;
}

// The file is written only when its Enable setting changes, and never from a robot that could not be read
// whole: what was read of it would replace the rest.
void CMainWindowModel::ApplyUserCheck(int row, bool checked) {
    CRobot& entry = robots_[static_cast<std::size_t>(row)];
    if (entry.Name.empty()) return;
    CRobot stored;
    if (stored.Load(RobotFilePath(robotFolder_, entry.Name), platform_)) {
        if ((stored.Enable != 0) != checked) {
            stored.Enable = checked ? 1 : 0;
            if (!stored.Save(robotFolder_, platform_.files)) {
                Tell("Could not save robot \"" + entry.Name + "\": its file still says it is " +
                     (checked ? "disabled." : "enabled."));
            }
        }
        entry = stored;
    } else {
        Tell("Could not read robot \"" + entry.Name + "\" whole, so its file was left as it is.");
    }
    entry.Enable = checked ? 1 : 0;
    if (checked) {
        SetRefusal(row, RegisterRobotHotkeys(*hotkeys_, entry));
    } else {
        // Other robots may share the end hotkey: it stays registered.
        hotkeys_->UnregisterRobotHotkey(entry.StartKey);
        SetRefusal(row, {});
    }
    ShowRefusalStatus();
}

std::vector<std::string> CMainWindowModel::NamesExcept(int row) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < robots_.size(); ++i) {
        if (static_cast<int>(i) != row) names.push_back(robots_[i].Name);
    }
    return names;
}

int CMainWindowModel::SelectedRow() {
    const int row = view_.SelectedRow();
    return row >= 0 && static_cast<std::size_t>(row) < robots_.size() ? row : -1;
}

// --- Runs ---

void CMainWindowModel::PassOnQuit() {
    if (quitPassedOn_) return;
    quitPassedOn_ = true;
    view_.PostQuit(kQuitExitCode);
}

// Whatever asks for a run while one is in progress is ignored, as a start hotkey is: a run inside a run
// would share the engine's one script.
bool CMainWindowModel::RunPath(const std::string& path) {
    if (runInProgress()) return false;
    runner_.setCurrentRobotPath(path);
    const bool ran = runner_.RunRobotFile(path);
    if (runner_.quitRequested()) PassOnQuit();
    return ran;
}

void CMainWindowModel::RunByHotkey(int index) {
    const CRobot robot = robots_[static_cast<std::size_t>(index)];
    if (robot.Name.empty()) return;
    startingRun_ = true;
    stopDuringStart_ = false;
    const ModifierWait wait = WaitForModifiersReleased(platform_, hotkeys_->ModifiersOf(robot.StartKey));
    startingRun_ = false;
    if (wait == ModifierWait::QuitRequested) {
        PassOnQuit();
        return;
    }
    // The end hotkey pressed before the first line: the user changed their mind.
    if (stopDuringStart_) return;
    RunPath(RobotFilePath(robotFolder_, robot.Name));
}

void CMainWindowModel::Run() {
    const int row = SelectedRow();
    if (row < 0) {
        Tell(kNoRobotToRun);
        return;
    }
    const std::string& name = robots_[static_cast<std::size_t>(row)].Name;
    if (name.empty()) return;
    RunPath(RobotFilePath(robotFolder_, name));
}

std::string CMainWindowModel::RobotNameAtIndex(std::int64_t index) {
    return tavrix::RobotNameAtIndex(robotFolder_, index, platform_);
}

int CMainWindowModel::OnRunRobotRequest(std::int64_t index) {
    // Only a scheduled ("-a") start hands a run over, so this run goes to the run log too.
    RunLogEntry entry;
    entry.when = platform_.system.Now();
    const std::string name = RobotNameAtIndex(index);
    if (name.empty()) {
        entry.robot = "#" + std::to_string(index);
        entry.found = false;
        AppendRunLog(platform_.files, programFolder_, entry);
        Tell(kRobotNotFound);
        return 0;
    }
    entry.robot = name;
    entry.busy = runInProgress();
    RunPath(RobotFilePath(robotFolder_, name));
    if (!entry.busy) entry.report = runner_.lastRun();
    AppendRunLog(platform_.files, programFolder_, entry);
    return 0;
}

void CMainWindowModel::RunAutoRobot() {
    // Nobody watches a scheduled start: how it ended goes to the run log, a missing robot before its message
    // box waits for an answer.
    RunLogEntry entry;
    entry.when = platform_.system.Now();
    entry.robot = start_.autoRunName;
    const RobotLookup lookup = FindRobotByName(robotFolder_, start_.autoRunName, platform_);
    if (!lookup.found()) {
        entry.found = false;
        AppendRunLog(platform_.files, programFolder_, entry);
        Tell(kRobotNotFound);
        return;
    }
    entry.robot = lookup.name;
    RunPath(JoinPath(robotFolder_, lookup.fileName));
    entry.report = runner_.lastRun();
    AppendRunLog(platform_.files, programFolder_, entry);
}

// --- Hotkeys ---

void CMainWindowModel::OnHotkey(int id) {
    const HotkeyDispatchState state{editorOpen_, hotkeyRecording_, stopRecordingUsed_, runInProgress()};
    const HotkeyDecision decision = DecideHotkey(id, state, robots_, *hotkeys_);
    switch (decision.action) {
        case HotkeyAction::Ignore:
            return;
        case HotkeyAction::StopRecording:
            stopRecordingUsed_ = true;
            if (hotkeyEditor_) {
                hotkeyEditor_->StopRecording();
                hotkeyEditor_->BringToFront();
            }
            return;
        case HotkeyAction::StartHotkeyRecording:
            StartHotkeyRecording();
            return;
        case HotkeyAction::StartRobot:
            RunByHotkey(decision.robot);
            return;
        case HotkeyAction::StopRun:
            runner_.RequestStop();
            if (startingRun_) stopDuringStart_ = true;
            return;
    }
}

bool CMainWindowModel::StartKeyIsFree(const std::string& text) {
    return tavrix::StartKeyIsFree(text, robots_, editIndex_, {platform_.dialogs, view_.Handle()});
}

bool CMainWindowModel::EndKeyIsFree(const std::string& text) {
    return tavrix::EndKeyIsFree(text, robots_, editIndex_, {platform_.dialogs, view_.Handle()});
}

// --- The editor ---

void CMainWindowModel::BeginEditor() {
    editorOpen_ = true;
    UnregisterAll();
}

void CMainWindowModel::MinimizeForEditor() {
    minimizedForEditor_ = true;
    view_.Minimize();
}

void CMainWindowModel::EndEditor() {
    RegisterAll();
    editorOpen_ = false;
    if (minimizedForEditor_) view_.Restore();
    minimizedForEditor_ = false;
}

void CMainWindowModel::AppendCheckedRobot(const CRobot& robot) {
    AppendRobot(robot);
    SetCheckQuietly(static_cast<int>(robots_.size()) - 1, true);
}

void CMainWindowModel::Edit() {
    const int row = SelectedRow();
    if (row < 0) {
        Tell(kNoRobotToEdit);
        return;
    }
    BeginEditor();
    if (editors_.Available()) MinimizeForEditor();
    editIndex_ = row;
    const std::string name = robots_[static_cast<std::size_t>(row)].Name;
    if (!name.empty()) {
        CRobot robot;
        robot.Load(RobotFilePath(robotFolder_, name), platform_);
        if (std::optional<CRobot> saved = editors_.Open(EditorMode::Edit, robot, NamesExcept(row))) {
            view_.SetRowTexts(row, TextsOf(*saved));
            robots_[static_cast<std::size_t>(row)] = *saved;
            // The editor saves every robot enabled.
            SetCheckQuietly(row, true);
        }
    }
    EndEditor();
    editIndex_ = -1;
}

void CMainWindowModel::OpenNewRobotEditor(EditorMode mode) {
    BeginEditor();
    const std::vector<std::string> names = NamesExcept(-1);
    if (editors_.Available()) MinimizeForEditor();
    if (std::optional<CRobot> saved = editors_.Open(mode, CRobot{}, names)) AppendCheckedRobot(*saved);
    EndEditor();
}

void CMainWindowModel::Record() {
    OpenNewRobotEditor(EditorMode::Record);
}

void CMainWindowModel::AdvancedInput() {
    OpenNewRobotEditor(EditorMode::Add);
}

void CMainWindowModel::StartHotkeyRecording() {
    BeginEditor();
    hotkeyEditor_.reset();
    hotkeyEditor_ = editors_.MakeHotkeyEditor(NamesExcept(-1));
    if (!hotkeyEditor_) {
        AfterHotkeyRecordingCancel();
        return;
    }
    hotkeyRecording_ = true;
    view_.StartTimer(kTimerHotkeyRecord, kMainTimerPeriodMs);
    hotkeyEditor_->RunModal();
    // An editor that closed without saying how leaves the hotkeys off for good otherwise.
    if (hotkeyRecording_) AfterHotkeyRecordingCancel();
}

void CMainWindowModel::AfterHotkeyRecordingOk(const CRobot& robot) {
    AppendCheckedRobot(robot);
    AfterHotkeyRecordingCancel();
}

void CMainWindowModel::AfterHotkeyRecordingCancel() {
    view_.StopTimer(kTimerHotkeyRecord);
    EndEditor();
    stopRecordingUsed_ = false;
    hotkeyRecording_ = false;
}

// --- Other commands ---

void CMainWindowModel::Remove() {
    const int row = SelectedRow();
    if (row < 0) {
        Tell(kNoRobotToDelete);
        return;
    }
    if (!AskYesNo(kRemoveQuestion)) return;
    const std::size_t index = static_cast<std::size_t>(row);
    const std::string name = robots_[index].Name;
    if (name.empty()) return;
    const std::string path = RobotFilePath(robotFolder_, name);
    CRobot stored;
    // A file that cannot be read still had its hotkeys registered as the table knows them.
    const CRobot& robot = stored.Load(path, platform_) ? stored : robots_[index];
    if (robot.Enable != 0) {
        hotkeys_->UnregisterRobotHotkey(robot.StartKey);
        hotkeys_->UnregisterRobotHotkey(robot.EndKey);
    }
    robots_.erase(robots_.begin() + row);
    refusals_.erase(refusals_.begin() + row);
    platform_.files.Remove(path);  // a file that cannot be deleted is not reported; the row goes anyway
    view_.DeleteRow(row);
    ShowRefusalStatus();
}

void CMainWindowModel::Share() {
    const int row = SelectedRow();
    if (row < 0) {
        Tell(kNoRobotToShare);
        return;
    }
    const std::string& name = robots_[static_cast<std::size_t>(row)].Name;
    if (name.empty()) return;
    view_.OpenSharePage(JoinPath(robotFolder_, name + ".txt"));
}

void CMainWindowModel::Schedule() {
    const int row = SelectedRow();
    if (row < 0) {
        Tell(kNoRobotToRun);
        return;
    }
    const std::string name = robots_[static_cast<std::size_t>(row)].Name;
    if (name.empty()) return;
    if (!scheduler_ || !scheduleWindows_) {
        Tell(kScheduleNotAvailable, mb::kIconInformation);
        return;
    }
    if (const std::optional<RobotScheduleTexts> job = FindRobotSchedule(*scheduler_, programPath_, name)) {
        scheduleWindows_->OpenScheduleList(*job);
    } else {
        scheduleWindows_->OpenScheduleWizard(name);
    }
}

void CMainWindowModel::Options() {
    view_.OpenOptions();
}

std::string CMainWindowModel::AddressOrLocalHelp(const std::string& address) const {
    return address.empty() ? JoinPath(programFolder_, kLocalHelpPage) : address;
}

void CMainWindowModel::Help() {
    if (view_.ShowHelpFile(JoinPath(programFolder_, kHelpFileName))) return;
    Tell(kHelpNotFound + AddressOrLocalHelp(addresses_.supportPage), mb::kIconError);
}

void CMainWindowModel::Feedback() {
    if (!view_.OpenAddress(AddressOrLocalHelp(addresses_.feedbackPage))) Tell(kNoBrowser);
}

std::vector<AboutLink> CMainWindowModel::AboutLinks() const {
    std::vector<AboutLink> links;
    for (const std::string& email : {addresses_.supportEmail, addresses_.salesEmail}) {
        if (!email.empty()) links.push_back({email, "mailto:" + email, true});
    }
    if (addresses_.webAddress.empty()) {
        links.push_back({"Tavrix help", AddressOrLocalHelp({}), false});
    } else {
        links.push_back({addresses_.webAddress, addresses_.webAddress, false});
    }
    return links;
}

void CMainWindowModel::OpenAboutLink(const AboutLink& link) {
    if (!view_.OpenAddress(link.target)) Tell(link.email ? kNoMailProgram : kNoBrowser);
}

// --- The window's life ---

void CMainWindowModel::OnInit() {
    ReloadRobotList();
    if (start_.autoRun) view_.StartTimer(kTimerAutoRun, kMainTimerPeriodMs);
    hotkeys_->RegisterRobotHotkey(kRecordHotkey);
    hotkeys_->RegisterRobotHotkey(kStopRecordingHotkey);
    if (!start_.autoRun) view_.StartTimer(kTimerStartup, kMainTimerPeriodMs);
}

void CMainWindowModel::OnTimer(int id) {
    switch (id) {
        case kTimerAutoRun:
            if (!view_.IsVisible()) return;
            view_.StopTimer(kTimerAutoRun);
            view_.Hide();
            RunAutoRobot();
            view_.Hide();
            view_.RemoveTrayIcon();
            QuitApplication();
            return;
        case kTimerHotkeyRecord:
            view_.StopTimer(kTimerHotkeyRecord);
            MinimizeForEditor();
            if (hotkeyEditor_) hotkeyEditor_->StartRecording();
            return;
        case kTimerStartup:
            // The start-up work waits until the window shows. It makes no network contact: Tavrix has no
            // first-start web page.
            if (!view_.IsVisible()) return;
            view_.StopTimer(kTimerStartup);
            ShowTipsAtStart(platform_.files, programFolder_, platform_.clock.TickCount(),
                            [this](CTipsOfTheDay& tips) { view_.ShowTips(tips); });
            return;
        default:
            return;
    }
}

void CMainWindowModel::OnCancel() {
    if (!AskYesNo(kQuitQuestion)) return;
    view_.Hide();
    view_.RemoveTrayIcon();
    QuitApplication();
}

void CMainWindowModel::QuitApplication() {
    UnregisterAll();
    view_.PostQuit(kQuitExitCode);
}

void CMainWindowModel::OnTrayClick() {
    view_.ShowAndActivate();
}

int CMainWindowModel::TrayCommandToRemove() {
    return !view_.IsVisible() || view_.IsMinimized() ? kTrayHide : kTrayShow;
}

void CMainWindowModel::OnTrayCommand(int command) {
    switch (command) {
        case kTrayShow:
            view_.ShowAndActivate();
            return;
        case kTrayHide:
            view_.Hide();
            return;
        case kTrayHelp:
            Help();
            return;
        case kTrayAbout:
            view_.OpenAboutBox();
            return;
        case kTrayExit:
            view_.Hide();
            view_.RemoveTrayIcon();
            QuitApplication();
            return;
        default:
            return;
    }
}

// --- The stand-in editor ---

std::optional<CRobot> UnavailableEditors::Open(EditorMode, const CRobot&, const std::vector<std::string>&) {
    dialogs_.ShowMessageBox(view_.Handle(), kEditorNotAvailable, kAppTitle, mb::kOk | mb::kIconInformation);
    return std::nullopt;
}

std::unique_ptr<HotkeyEditor> UnavailableEditors::MakeHotkeyEditor(const std::vector<std::string>&) {
    dialogs_.ShowMessageBox(view_.Handle(), kEditorNotAvailable, kAppTitle, mb::kOk | mb::kIconInformation);
    return nullptr;
}

}  // namespace tavrix
