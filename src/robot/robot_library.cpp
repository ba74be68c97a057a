#include "robot/robot_library.h"

#include "app/app_title.h"
#include "platform/path.h"

namespace tavrix {

namespace {

// The plain files of `folder` matching `pattern`, in enumeration order.
std::vector<std::string> FilesMatching(const std::string& folder, const std::string& pattern, Files& files) {
    std::vector<std::string> names;
    for (const DirEntry& entry : files.List(folder, pattern)) {
        if (entry.name == "." || entry.name == ".." || entry.isDirectory) continue;
        names.push_back(entry.name);
    }
    return names;
}

std::string WithoutExtension(const std::string& fileName) {
    std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

enum class CopyOutcome { Copied, Skipped, Cancelled };

// Copies `from` onto `to`, asking `question` first when the target exists (that is, unless opening it fails
// because it is not there).
CopyOutcome CopyAsking(const std::string& from, const std::string& to, const std::string& question,
                       WindowId owner, Platform& platform) {
    if (platform.files.ProbeWrite(to) != WriteProbe::NotFound) {
        int answer =
            platform.dialogs.ShowMessageBox(owner, question, kAppTitle, mb::kYesNoCancel | mb::kIconQuestion);
        if (answer == id::kCancel) return CopyOutcome::Cancelled;
        if (answer != id::kYes) return CopyOutcome::Skipped;
    }
    platform.files.Copy(from, to);  // a failed copy is not reported; the next file follows
    return CopyOutcome::Copied;
}

}  // namespace

std::string ProgramFolder(SystemInfo& system) {
    return FolderOf(system.ProgramPath());
}

std::string RobotFolder(SystemInfo& system) {
    return JoinPath(ProgramFolder(system), "script");
}

std::vector<std::string> RobotFileNames(const std::string& folder, Files& files) {
    return FilesMatching(folder, "*.txt", files);
}

std::vector<CRobot> ListRobots(const std::string& folder, Platform& platform) {
    std::vector<CRobot> robots;
    for (const std::string& name : RobotFileNames(folder, platform.files)) {
        CRobot robot;
        robot.Load(JoinPath(folder, name), platform);
        robots.push_back(std::move(robot));
    }
    return robots;
}

void EnsureFolder(const std::string& path, Files& files) {
    std::string folder = WithoutTrailingSeparator(path);
    if (folder.empty() || files.IsDirectory(folder)) return;
    std::string parent = FolderOf(folder);
    // A drive root or the file-system root ends the climb.
    if (!parent.empty() && parent != folder && parent.back() != ':') EnsureFolder(parent, files);
    files.CreateFolder(folder);
}

void ExportRobots(WindowId owner, const std::string& robotFolder, Platform& platform) {
    BusyCursor busy(platform.dialogs);
    std::optional<std::string> chosen = platform.dialogs.BrowseForFolder(owner, kRobotFolderBrowseTitle);
    if (!chosen) return;
    std::string target = WithoutTrailingSeparator(*chosen);
    for (const std::string& name : FilesMatching(robotFolder, "*.txt", platform.files)) {
        std::string question =
            "Tavrix robot \"" + WithoutExtension(name) +
            "\" already exists in output folder. Do you wish to overwrite existing robot in "
            "output folder?";
        CopyOutcome outcome =
            CopyAsking(JoinPath(robotFolder, name), JoinPath(target, ReplaceExtension(name, ".robo")),
                       question, owner, platform);
        if (outcome == CopyOutcome::Cancelled) return;
    }
}

bool ImportRobots(WindowId owner, const std::string& robotFolder, Platform& platform) {
    BusyCursor busy(platform.dialogs);
    std::optional<std::string> chosen = platform.dialogs.BrowseForFolder(owner, kRobotFolderBrowseTitle);
    if (!chosen) return false;
    std::string source = *chosen;
    // A fresh installation has no robot folder yet; importing into it is how such a user gets robots at all.
    EnsureFolder(robotFolder, platform.files);
    bool imported = false;
    for (const std::string& name : FilesMatching(source, "*.robo", platform.files)) {
        std::string question = "Tavrix robot \"" + WithoutExtension(name) +
                               "\" already exists. Do you wish to overwrite existing robot?";
        CopyOutcome outcome =
            CopyAsking(JoinPath(source, name), JoinPath(robotFolder, ReplaceExtension(name, ".txt")),
                       question, owner, platform);
        if (outcome == CopyOutcome::Cancelled) break;
        if (outcome == CopyOutcome::Copied) imported = true;
    }
    return imported;
}

}  // namespace tavrix
