// Searches, attributes, times, renames and streams: the same cases on POSIX natively and Win32 under Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/files.h"
#include "support/test_platform.h"
#include "system_backends.h"

namespace tavrix {
namespace {

using test::TempFolder;

class FileDetailsTest : public ::testing::Test {
  protected:
    std::set<std::string> Found(const std::string& pattern) {
        std::set<std::string> names;
        std::unique_ptr<FileSearch> search = files.Find(pattern);
        if (!search) return names;
        while (std::optional<FoundFile> f = search->Next()) {
            if (f->name != "." && f->name != "..") names.insert(f->name + (f->IsDirectory() ? "/" : ""));
        }
        return names;
    }

    test::RealFiles files;
    TempFolder folder;
};

TEST_F(FileDetailsTest, FindMatchesWildcardsAsWindowsDoes) {
    test::WriteBytes(folder.Join("a.txt"), "12345");
    test::WriteBytes(folder.Join("B.TXT"), "b");
    test::WriteBytes(folder.Join("noext"), "n");
    test::MakeFolder(folder.Join("sub"));
    EXPECT_EQ(Found(folder.Join("*.txt")), (std::set<std::string>{"B.TXT", "a.txt"}));
    EXPECT_EQ(Found(folder.Join("*.*")), (std::set<std::string>{"B.TXT", "a.txt", "noext", "sub/"}));
    EXPECT_EQ(Found(folder.Join("?.txt")), (std::set<std::string>{"B.TXT", "a.txt"}));
    EXPECT_EQ(Found(folder.Join("A.TXT")), (std::set<std::string>{"a.txt"}));
    EXPECT_EQ(files.Find(folder.Join("*.none")), nullptr);
    EXPECT_EQ(files.Find(folder.Join("missing\\*.*")), nullptr);

    std::unique_ptr<FileSearch> one = files.Find(folder.Join("a.txt"));
    ASSERT_NE(one, nullptr);
    std::optional<FoundFile> first = one->Next();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size, 5u);
    EXPECT_FALSE(one->Next().has_value());
}

TEST_F(FileDetailsTest, FindOfAFolderStarListsItsDotEntries) {
    test::MakeFolder(folder.Join("sub"));
    std::unique_ptr<FileSearch> search = files.Find(folder.Join("sub\\*"));
    ASSERT_NE(search, nullptr);
    std::set<std::string> names;
    while (std::optional<FoundFile> f = search->Next()) names.insert(f->name);
    EXPECT_EQ(names, (std::set<std::string>{".", ".."}));
}

TEST_F(FileDetailsTest, ReadOnlyAndDirectoryAttributesRoundTrip) {
    std::string file = folder.Join("file.txt");
    test::WriteBytes(file, "x");
    std::optional<std::uint32_t> before = files.Attributes(file);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(*before & (attrib::kReadOnly | attrib::kDirectory), 0u);
    ASSERT_TRUE(files.SetAttributes(file, (*before | attrib::kReadOnly) & ~attrib::kNormal));
    EXPECT_NE(*files.Attributes(file) & attrib::kReadOnly, 0u);
    ASSERT_TRUE(files.SetAttributes(file, *files.Attributes(file) & ~attrib::kReadOnly));
    EXPECT_EQ(*files.Attributes(file) & attrib::kReadOnly, 0u);
    EXPECT_NE(*files.Attributes(folder.path()) & attrib::kDirectory, 0u);
    EXPECT_FALSE(files.Attributes(folder.Join("gone")).has_value());
    EXPECT_FALSE(files.SetAttributes(folder.Join("gone"), attrib::kReadOnly));
}

TEST_F(FileDetailsTest, ModifiedAndAccessedTimesRoundTripInLocalTime) {
    std::string file = folder.Join("t.txt");
    test::WriteBytes(file, "x");
    for (FileTimeKind kind : {FileTimeKind::Modified, FileTimeKind::Accessed}) {
        SCOPED_TRACE(static_cast<int>(kind));
        for (FileStamp stamp : {FileStamp{2017, 1, 1, 0, 0, 0}, FileStamp{2021, 7, 15, 13, 45, 30}}) {
            ASSERT_TRUE(files.WriteTime(file, kind, stamp));
            EXPECT_EQ(files.ReadTime(file, kind), stamp);
        }
    }
    ASSERT_TRUE(files.WriteTime(folder.path(), FileTimeKind::Modified, FileStamp{2019, 3, 4, 5, 6, 7}));
    EXPECT_EQ(files.ReadTime(folder.path(), FileTimeKind::Modified), (FileStamp{2019, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(files.ReadTime(folder.Join("gone"), FileTimeKind::Modified).has_value());
    EXPECT_FALSE(
        files.WriteTime(folder.Join("gone"), FileTimeKind::Modified, FileStamp{2017, 1, 1, 0, 0, 0}));
}

TEST_F(FileDetailsTest, MoveRenamesButNeverReplaces) {
    test::WriteBytes(folder.Join("a"), "first");
    test::WriteBytes(folder.Join("b"), "second");
    EXPECT_FALSE(files.Move(folder.Join("a"), folder.Join("b")));
    EXPECT_EQ(test::ReadBytes(folder.Join("b")), "second");
    EXPECT_TRUE(files.Move(folder.Join("a"), folder.Join("c")));
    EXPECT_FALSE(test::Exists(folder.Join("a")));
    EXPECT_EQ(test::ReadBytes(folder.Join("c")), "first");
    EXPECT_TRUE(files.SameVolume(folder.Join("c"), folder.Join("not-yet\\there")));
}

TEST_F(FileDetailsTest, RemoveFolderOnlyRemovesEmptyFolders) {
    test::MakeFolder(folder.Join("full"));
    test::WriteBytes(folder.Join("full\\x"), "x");
    test::MakeFolder(folder.Join("empty"));
    EXPECT_FALSE(files.RemoveFolder(folder.Join("full")));
    EXPECT_TRUE(files.RemoveFolder(folder.Join("empty")));
    EXPECT_FALSE(test::Exists(folder.Join("empty")));
}

TEST_F(FileDetailsTest, StreamsReadAppendAndTruncate) {
    std::string path = folder.Join("s.bin");
    EXPECT_EQ(files.OpenStream(path, StreamMode::Read), nullptr);
    EXPECT_EQ(files.OpenStream(folder.path(), StreamMode::Read), nullptr);
    {
        std::unique_ptr<FileStream> out = files.OpenStream(path, StreamMode::Write);
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(out->Write(std::string("ab\0c", 4)));
    }
    {
        std::unique_ptr<FileStream> out = files.OpenStream(path, StreamMode::Append);
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(out->Write("\r\nz"));
    }
    std::unique_ptr<FileStream> in = files.OpenStream(path, StreamMode::Read);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->ReadByte(), 'a');
    EXPECT_EQ(in->Read(1'000'000'000'000ull), std::string("b\0c\r\nz", 6));
    EXPECT_EQ(in->ReadByte(), -1);
    EXPECT_TRUE(in->Rewind());
    EXPECT_EQ(in->Read(2), "ab");
    in.reset();
    std::unique_ptr<FileStream> truncate = files.OpenStream(path, StreamMode::Write);
    ASSERT_NE(truncate, nullptr);
    truncate.reset();
    EXPECT_EQ(test::ReadBytes(path), "");
}

}  // namespace
}  // namespace tavrix
