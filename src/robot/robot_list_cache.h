// The robot list at start-up. Listing a robot needs only the head of its file (hotkeys, description, Enable),
// but opening ten thousand files costs seconds where each open is slow (Wine, network folders). So the heads
// are kept between starts in a cache file, each beside the size and last-write stamp its file had when it was
// read; a start reads only the files whose stamp or size changed. The robot files stay the only truth: a
// cache that is missing, damaged or made for another folder is ignored, and a robot that could not be read
// whole is never cached, so it is read (and reported) again at every start as before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "robot/robot.h"

namespace tavrix {

inline constexpr char kRobotListCacheName[] = "robotlist.cache";

// One robot file as the folder lists it.
struct RobotFileStamp {
    std::string fileName;
    std::uint64_t size = 0;
    std::uint64_t modified = 0;  // 0: unknown, never taken from the cache
    bool operator==(const RobotFileStamp&) const = default;
};

// A cached head: the file it came from and what the list needs of the robot.
struct CachedRobotHead {
    RobotFileStamp stamp;
    std::string startKey;
    std::string endKey;
    std::string description;
    int enable = 0;
    bool operator==(const CachedRobotHead&) const = default;
};

// The cache file's bytes for the robots of `robotFolder`, and back. Parsing gives nothing for bytes that are
// not a whole cache of that folder.
std::string SerializeRobotListCache(const std::string& robotFolder,
                                    const std::vector<CachedRobotHead>& heads);
std::vector<CachedRobotHead> ParseRobotListCache(const std::string& robotFolder, const std::string& bytes);

// The robot files of `folder`, with their stamps, in the file system's enumeration order.
std::vector<RobotFileStamp> RobotFileStamps(const std::string& folder, Files& files);

// Every robot of `robotFolder` in the file system's enumeration order, with its name, hotkeys, description
// and Enable (the rest of a robot is read when it is run or edited). Files that changed since the cache at
// `cachePath` was written are read; the cache is rewritten when what it should hold changed.
std::vector<CRobot> LoadRobotList(const std::string& robotFolder, const std::string& cachePath,
                                  Platform& platform);

}  // namespace tavrix
