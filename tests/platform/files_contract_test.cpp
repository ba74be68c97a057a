// The same cases for every real file-system backend: POSIX natively, Win32 under Wine.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/path.h"
#include "support/test_platform.h"

namespace tavrix {
namespace {

using test::TempFolder;

class FilesContractTest : public ::testing::Test {
  protected:
    std::vector<std::string> Names(const std::string& pattern) {
        std::vector<std::string> names;
        for (const DirEntry& e : files.List(folder.path(), pattern)) {
            if (e.name != "." && e.name != "..") names.push_back(e.name + (e.isDirectory ? "/" : ""));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test::RealFiles files;
    TempFolder folder;
};

TEST_F(FilesContractTest, ListMatchesThePatternAndFlagsFolders) {
    test::WriteBytes(folder.Join("a.txt"), "a");
    test::WriteBytes(folder.Join("B.TXT"), "b");
    test::WriteBytes(folder.Join("c.robo"), "c");
    test::MakeFolder(folder.Join("d.txt"));
    EXPECT_EQ(Names("*.txt"), (std::vector<std::string>{"B.TXT", "a.txt", "d.txt/"}));
    EXPECT_EQ(Names("*.robo"), std::vector<std::string>{"c.robo"});
    EXPECT_EQ(Names("?.robo"), std::vector<std::string>{"c.robo"});
    EXPECT_TRUE(files.List(folder.Join("missing"), "*").empty());
}

TEST_F(FilesContractTest, ProbeTellsMissingFromExisting) {
    test::WriteBytes(folder.Join("here.txt"), "x");
    EXPECT_EQ(files.ProbeWrite(folder.Join("here.txt")), WriteProbe::Openable);
    EXPECT_EQ(files.ProbeWrite(folder.Join("gone.txt")), WriteProbe::NotFound);
    test::MakeFolder(folder.Join("dir"));
    EXPECT_EQ(files.ProbeWrite(folder.Join("dir")), WriteProbe::Unopenable);
}

TEST_F(FilesContractTest, FoldersAreCreatedOneLevelAtATime) {
    EXPECT_TRUE(files.CreateFolder(folder.Join("one")));
    EXPECT_TRUE(files.IsDirectory(folder.Join("one")));
    EXPECT_FALSE(files.CreateFolder(folder.Join("two\\three")));
    EXPECT_FALSE(files.IsDirectory(folder.Join("two")));
    test::WriteBytes(folder.Join("file"), "x");
    EXPECT_FALSE(files.IsDirectory(folder.Join("file")));
}

TEST_F(FilesContractTest, CopyOverwritesAndKeepsEveryByte) {
    std::string bytes("line\r\n\0\xff\x80 end", 14);
    test::WriteBytes(folder.Join("from.txt"), bytes);
    test::WriteBytes(folder.Join("to.robo"), "older and longer content");
    EXPECT_TRUE(files.Copy(folder.Join("from.txt"), folder.Join("to.robo")));
    EXPECT_EQ(test::ReadBytes(folder.Join("to.robo")), bytes);
    EXPECT_FALSE(files.Copy(folder.Join("absent"), folder.Join("to.robo")));
    EXPECT_EQ(test::ReadBytes(folder.Join("to.robo")), bytes);
}

TEST_F(FilesContractTest, ReadAndAtomicWriteRoundTrip) {
    std::string bytes(70000, 'q');
    bytes[123] = '\0';
    ASSERT_TRUE(files.WriteAllAtomic(folder.Join("big.txt"), bytes));
    EXPECT_EQ(files.ReadAll(folder.Join("big.txt")), bytes);
    ASSERT_TRUE(files.WriteAllAtomic(folder.Join("big.txt"), "small"));
    EXPECT_EQ(files.ReadAll(folder.Join("big.txt")), "small");
    EXPECT_EQ(Names("*"), std::vector<std::string>{"big.txt"});
    EXPECT_FALSE(files.ReadAll(folder.Join("none.txt")).has_value());
    EXPECT_FALSE(files.WriteAllAtomic(folder.Join("no\\such\\folder.txt"), "x"));
}

TEST_F(FilesContractTest, RemoveDeletesFiles) {
    test::WriteBytes(folder.Join("x.txt"), "x");
    EXPECT_TRUE(files.Remove(folder.Join("x.txt")));
    EXPECT_FALSE(test::Exists(folder.Join("x.txt")));
    EXPECT_FALSE(files.Remove(folder.Join("x.txt")));
}

TEST(SystemInfoContract, ProgramPathNamesThisTestProgram) {
    test::RealSystemInfo system;
    std::string path = system.ProgramPath();
    EXPECT_NE(FileNameOf(path).find("platform_tests"), std::string::npos) << path;
    EXPECT_TRUE(test::Exists(path));
}

}  // namespace
}  // namespace tavrix
