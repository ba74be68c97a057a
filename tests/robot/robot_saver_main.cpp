// Keeps saving one robot, switching between two versions, until it is killed. The crash-safety test kills it
// at random moments and then checks that the robot file holds one whole version.
#include <string>

#include "robot/robot.h"
#include "robot_saver_versions.h"
#include "support/test_platform.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    tavrix::test::RealFiles files;
    for (unsigned long round = 0;; ++round) {
        tavrix::CRobot robot = tavrix::test::SaverVersion(round % 2);
        robot.Save(argv[1], files);
    }
}
