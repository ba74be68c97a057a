// The start-up robot list: heads taken from the cache only while their files are unchanged, and a cache that
// cannot be trusted ignored.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/path.h"
#include "robot/robot_library.h"
#include "robot/robot_list_cache.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

using test::TempFolder;
using test::TestPlatform;

std::string RobotFileBytes(const std::string& name, const std::string& startKey, int enable,
                           const std::string& tail = "Wait(1)\r\n") {
    return "[General]\r\nName=" + name + "\r\nStartKey=" + startKey +
           "\r\nEndKey=None\r\nDescription=about " + name + "\r\nEnable=" + std::to_string(enable) +
           "\r\nRepeatOption=0\r\nRepeatTimes=1\r\nOriginalSpeed=1\r\nUseSimilarWin=0\r\nUseRecWin=0\r\n"
           "[Script]\r\n" +
           tail;
}

struct Head {
    std::string name, startKey, description;
    int enable;
    bool operator==(const Head&) const = default;
};

void PrintTo(const Head& head, std::ostream* out) {
    *out << head.name << "|" << head.startKey << "|" << head.description << "|" << head.enable;
}

std::vector<Head> HeadsOf(const std::vector<CRobot>& robots) {
    std::vector<Head> heads;
    for (const CRobot& robot : robots)
        heads.push_back({robot.Name, robot.StartKey, robot.Description, robot.Enable});
    return heads;
}

class RobotListCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = root.Join("script");
        cache = root.Join(kRobotListCacheName);
        test::MakeFolder(folder);
        Add("One", "<F3>", 1);
        Add("Two", "None", 0);
    }

    void Add(const std::string& name, const std::string& startKey, int enable) {
        test::WriteBytes(JoinPath(folder, name + ".txt"), RobotFileBytes(name, startKey, enable));
    }

    // The heads as the robot files say, in the folder's own order.
    std::vector<Head> FromFiles() { return HeadsOf(ListRobots(folder, host.platform)); }

    std::vector<Head> Load() { return HeadsOf(LoadRobotList(folder, cache, host.platform)); }

    // A cache for the folder as it is now, with every description replaced: what a start would list from it.
    void WriteCacheSaying(const std::string& description, std::uint64_t sizeChange = 0) {
        std::vector<CachedRobotHead> heads;
        for (const RobotFileStamp& stamp : RobotFileStamps(folder, host.platform.files)) {
            RobotFileStamp kept = stamp;
            kept.size += sizeChange;
            heads.push_back({kept, "<F3>", "None", description, 1});
        }
        test::WriteBytes(cache, SerializeRobotListCache(folder, heads));
    }

    TestPlatform host;
    TempFolder root;
    std::string folder;
    std::string cache;
};

TEST_F(RobotListCacheTest, FirstStartReadsEveryFileAndKeepsTheirHeads) {
    const std::vector<Head> expected = FromFiles();
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(Load(), expected);
    const std::vector<CachedRobotHead> kept = ParseRobotListCache(folder, test::ReadBytes(cache));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].stamp, RobotFileStamps(folder, host.platform.files)[0]);
    // The next start lists the same from the cache and leaves the cache as it was.
    const std::string bytes = test::ReadBytes(cache);
    EXPECT_EQ(Load(), expected);
    EXPECT_EQ(test::ReadBytes(cache), bytes);
}

TEST_F(RobotListCacheTest, UnchangedFilesAreTakenFromTheCacheChangedOnesAreRead) {
    WriteCacheSaying("from the cache");
    for (const Head& head : Load()) EXPECT_EQ(head.description, "from the cache") << head.name;

    // A size that no longer matches (a file rewritten since) sends the start back to the file.
    WriteCacheSaying("from the cache", 1);
    EXPECT_EQ(Load(), FromFiles());
    for (const CachedRobotHead& head : ParseRobotListCache(folder, test::ReadBytes(cache)))
        EXPECT_EQ(head.description, "about " + BaseNameOf(head.stamp.fileName));
}

TEST_F(RobotListCacheTest, AddedAndRemovedRobotsFollowTheFolder) {
    Load();
    Add("Three", "<F4>", 1);
    host.platform.files.Remove(JoinPath(folder, "One.txt"));
    EXPECT_EQ(Load(), FromFiles());
    std::vector<std::string> kept;
    for (const CachedRobotHead& head : ParseRobotListCache(folder, test::ReadBytes(cache)))
        kept.push_back(head.stamp.fileName);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"Three.txt", "Two.txt"}));
}

TEST_F(RobotListCacheTest, UntrustworthyCachesAreIgnored) {
    Load();
    const std::string good = test::ReadBytes(cache);
    const std::string firstRecord = good.substr(good.find('\n') + 1);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a cache", "hello\nworld\n"},
        {"another folder's", SerializeRobotListCache(folder + "x", ParseRobotListCache(folder, good))},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a size that is no number", good.substr(0, good.find('\n') + 1) + "x" + firstRecord},
        {"an Enable of 2", std::string(good).replace(good.find(" 1 One.txt"), 3, " 2 ")},
        {"no header", firstRecord},
    };
    for (const auto& c : cases) {
        test::WriteBytes(cache, c.bytes);
        // Made to say something else, a trusted cache would show it.
        EXPECT_TRUE(ParseRobotListCache(folder, c.bytes).empty()) << c.what;
        EXPECT_EQ(Load(), FromFiles()) << c.what;
        EXPECT_EQ(test::ReadBytes(cache), good) << c.what << ": not rewritten from the files";
    }
}

TEST_F(RobotListCacheTest, RobotsThatCannotBeReadWholeAreNeverCached) {
    test::WriteBytes(JoinPath(folder, "Broken.txt"),
                     RobotFileBytes("Broken", "<F5>", 1,
                                    "Wait(1)\r\n[RecWinInfo]\r\nWinIndex=0\r\nWinTitle=x\r\n"
                                    "WinPath=y\r\nWinRect=bad\r\n"));
    const std::size_t before = host.desktop.dialogs.Shown().size();
    Load();
    Load();
    // Its message comes at every start, as when there was no cache.
    EXPECT_EQ(host.desktop.dialogs.Shown().size(), before + 2);
    for (const CachedRobotHead& head : ParseRobotListCache(folder, test::ReadBytes(cache)))
        EXPECT_NE(head.stamp.fileName, "Broken.txt");
}

TEST(RobotListCacheFormat, RoundTripsHeadsAndLeavesOutValuesWithLineBreaks) {
    const std::vector<CachedRobotHead> heads = {
        {{"Plain.txt", 10, 20}, "<F3>", "None", "a description", 1},
        {{"With  spaces and 1 2 3.txt", 0, 1}, "Ctrl + Alt + A", "<Esc>", "\ttabs\tand \"quotes\" \xE9", 0},
        {{"Empty fields.txt", 5, 6}, "", "", "", 0},
    };
    EXPECT_EQ(ParseRobotListCache("C:\\r", SerializeRobotListCache("C:\\r", heads)), heads);

    std::vector<CachedRobotHead> withBreaks = heads;
    withBreaks.push_back({{"Break.txt", 1, 2}, "<F3>", "None", "two\r\nlines", 1});
    withBreaks.push_back({{"Unknown time.txt", 1, 0}, "<F3>", "None", "no stamp", 1});
    EXPECT_EQ(ParseRobotListCache("C:\\r", SerializeRobotListCache("C:\\r", withBreaks)), heads);
}

}  // namespace
}  // namespace tavrix
