#include <gtest/gtest.h>

#include <sstream>

#include "app/console/console.h"
#include "support/golden_corpus.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

#ifdef _WIN32
constexpr const char* kBackend = "win32";
#else
constexpr const char* kBackend = "posix";
#endif

class GoldenScriptTest : public testing::TestWithParam<test::GoldenCase> {};

TEST_P(GoldenScriptTest, PrintsExactlyTheExpectedBoxes) {
    const test::GoldenCase& c = GetParam();
    for (const std::string& backend : c.skipOn) {
        if (backend == kBackend) GTEST_SKIP() << "not on " << kBackend;
    }
    test::TempFolder folder;
    std::string path = folder.Join("golden.txt");
    test::WriteBytes(path, c.robot);
    std::istringstream in;
    std::ostringstream out, err;
    int status = RunConsole({"--robots", folder.path(), c.command, path}, in, out, err);
    EXPECT_EQ(out.str(), c.expected) << err.str();
    EXPECT_EQ(status, c.exitStatus) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Corpus, GoldenScriptTest,
                         testing::ValuesIn(test::ReadGoldenCorpus(TAVRIX_TEST_DATA_DIR "/golden")),
                         [](const testing::TestParamInfo<test::GoldenCase>& info) {
                             return info.param.name;
                         });

TEST(ConsoleRunTest, UsageAndUnreadableFiles) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunConsole({"run"}, in, out, err), 2);
    EXPECT_EQ(RunConsole({"check", "a", "b"}, in, out, err), 2);
    test::TempFolder folder;
    EXPECT_EQ(RunConsole({"run", folder.Join("missing.txt")}, in, out, err), 2);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tavrix
