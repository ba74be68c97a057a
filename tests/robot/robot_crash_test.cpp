// A robot being saved when the program dies is afterwards either its old or its new version, never a mix or
// an empty file.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "robot_saver_versions.h"
#include "support/child_process.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

TEST(RobotCrashTest, KilledSaveLeavesOneWholeVersion) {
    test::TempFolder folder;
    std::string path = RobotFilePath(folder.path(), "Crash proof");
    const std::string first = test::SaverVersion(0).Serialize();
    const std::string second = test::SaverVersion(1).Serialize();
    std::mt19937 random(20261210);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        test::ChildProcess saver(test::SiblingProgram("robot_saver"), {folder.path()});
        ASSERT_TRUE(saver.running());
        // Wait for the first complete save, then let it run on for a random while before the crash.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!test::Exists(path) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(test::Exists(path));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        saver.Kill();
        std::string bytes = test::ReadBytes(path);
        EXPECT_TRUE(bytes == first || bytes == second) << "the robot file holds " << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace tavrix
