// Drives: what every machine can answer, on POSIX natively and Win32 under Wine.
#include <gtest/gtest.h>

#include "support/test_platform.h"
#include "system_backends.h"

namespace tavrix {
namespace {

// The root of the drive the temporary folder lies on: "c:\" on Windows, the folder itself elsewhere.
std::string TempRoot(const test::TempFolder& folder) {
    if (test::kWindowsBackend) return folder.path().substr(0, 3);
    return folder.path() + "\\";
}

TEST(DrivesTest, TheTemporaryFoldersDriveIsReadyWithSpace) {
    test::TempFolder folder;
    test::RealDrives drives;
    std::string root = TempRoot(folder);
    EXPECT_EQ(drives.Status(root), DriveState::Ready);
    int type = drives.DriveType(root);
    EXPECT_NE(type, drivetype::kNoRootDir);
    std::optional<DriveSpace> space = drives.Space(root);
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(space->totalBytes, 0u);
    EXPECT_LE(space->freeBytes, space->totalBytes);
    std::optional<std::string> fileSystem = drives.FileSystem(root);
    ASSERT_TRUE(fileSystem.has_value());
    EXPECT_FALSE(fileSystem->empty());
    EXPECT_TRUE(drives.Serial(root).has_value());
}

TEST(DrivesTest, AMissingPathIsNoRootAndInvalid) {
    test::TempFolder folder;
    test::RealDrives drives;
    std::string missing = folder.Join("no\\such\\folder\\");
    EXPECT_EQ(drives.DriveType(missing), drivetype::kNoRootDir);
    EXPECT_EQ(drives.Status(missing), DriveState::Invalid);
    EXPECT_FALSE(drives.Space(missing).has_value());
    EXPECT_FALSE(drives.MapGet("q:").has_value());
    EXPECT_FALSE(drives.CdTray("q:", "open"));
}

}  // namespace
}  // namespace tavrix
