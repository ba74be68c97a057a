// Whole folders, names and shortcuts: the same cases on POSIX natively and Win32 under Wine.
#include <gtest/gtest.h>

#include "support/test_platform.h"
#include "system_backends.h"

namespace tavrix {
namespace {

using test::TempFolder;

class ShellFilesTest : public ::testing::Test {
  protected:
    void MakeTree(const std::string& root) {
        test::MakeFolder(root + "\\inner\\deep");
        test::WriteBytes(root + "\\top.txt", "top");
        test::WriteBytes(root + "\\inner\\deep\\leaf.txt", "leaf");
    }

    test::RealShellFiles shell;
    TempFolder folder;
};

TEST_F(ShellFilesTest, RemoveTreeTakesEverythingAndRefusesFiles) {
    MakeTree(folder.Join("tree"));
    test::WriteBytes(folder.Join("file"), "f");
    EXPECT_FALSE(shell.RemoveTree(folder.Join("file")));
    EXPECT_TRUE(test::Exists(folder.Join("file")));
    EXPECT_TRUE(shell.RemoveTree(folder.Join("tree")));
    EXPECT_FALSE(test::Exists(folder.Join("tree")));
    EXPECT_FALSE(shell.RemoveTree(folder.Join("tree")));
}

TEST_F(ShellFilesTest, CopyTreeCopiesContentsIntoAnExistingFolderAndReplacesFiles) {
    MakeTree(folder.Join("from"));
    test::MakeFolder(folder.Join("to"));
    test::WriteBytes(folder.Join("to\\top.txt"), "old");
    test::WriteBytes(folder.Join("to\\keep.txt"), "keep");
    ASSERT_TRUE(shell.CopyTree(folder.Join("from"), folder.Join("to")));
    EXPECT_EQ(test::ReadBytes(folder.Join("to\\top.txt")), "top");
    EXPECT_EQ(test::ReadBytes(folder.Join("to\\inner\\deep\\leaf.txt")), "leaf");
    EXPECT_EQ(test::ReadBytes(folder.Join("to\\keep.txt")), "keep");
    EXPECT_TRUE(test::Exists(folder.Join("from\\top.txt")));
    EXPECT_FALSE(shell.CopyTree(folder.Join("from"), folder.Join("absent")));
}

TEST_F(ShellFilesTest, MoveTreeRenamesOrMergesIntoAnExistingFolder) {
    MakeTree(folder.Join("a"));
    ASSERT_TRUE(shell.MoveTree(folder.Join("a"), folder.Join("b")));
    EXPECT_FALSE(test::Exists(folder.Join("a")));
    EXPECT_EQ(test::ReadBytes(folder.Join("b\\inner\\deep\\leaf.txt")), "leaf");

    MakeTree(folder.Join("c"));
    test::WriteBytes(folder.Join("c\\top.txt"), "newer");
    ASSERT_TRUE(shell.MoveTree(folder.Join("c"), folder.Join("b")));
    EXPECT_FALSE(test::Exists(folder.Join("c")));
    EXPECT_EQ(test::ReadBytes(folder.Join("b\\top.txt")), "newer");
    EXPECT_FALSE(test::Exists(folder.Join("b\\c")));
    EXPECT_FALSE(shell.MoveTree(folder.Join("gone"), folder.Join("b")));
}

TEST_F(ShellFilesTest, NamesOfExistingPathsOnly) {
    test::WriteBytes(folder.Join("name.txt"), "n");
    std::optional<std::string> longName = shell.LongName(folder.Join("name.txt"));
    ASSERT_TRUE(longName.has_value());
    EXPECT_NE(longName->find("name.txt"), std::string::npos);
    EXPECT_TRUE(shell.ShortName(folder.Join("name.txt")).has_value());
    EXPECT_FALSE(shell.LongName(folder.Join("missing.txt")).has_value());
    EXPECT_FALSE(shell.ShortName(folder.Join("missing.txt")).has_value());
    EXPECT_FALSE(shell.FileVersion(folder.Join("name.txt")).has_value());
}

TEST_F(ShellFilesTest, ShortcutsRoundTripWhereTheSystemHasThem) {
    ShortcutInfo info;
    info.target = folder.Join("target.exe");
    info.workDir = folder.path();
    info.arguments = "-x \"y z\"";
    info.description = "A test link";
    info.iconFile = folder.Join("target.exe");
    info.iconIndex = 2;
    info.showState = 3;
    info.hotkey = 0x600 | 'K';
    test::WriteBytes(info.target, "MZ");
    bool created = shell.CreateShortcut(folder.Join("t.lnk"), info);
    if (!test::kWindowsBackend) {
        EXPECT_FALSE(created);
        EXPECT_FALSE(shell.ReadShortcut(folder.Join("t.lnk")).has_value());
        return;
    }
    ASSERT_TRUE(created);
    std::optional<ShortcutInfo> read = shell.ReadShortcut(folder.Join("t.lnk"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->arguments, info.arguments);
    EXPECT_EQ(read->description, info.description);
    EXPECT_EQ(read->iconIndex, 2);
    // The show state is left out: Wine's link object does not keep it.
    EXPECT_EQ(read->hotkey, info.hotkey);
    EXPECT_FALSE(shell.ReadShortcut(folder.Join("none.lnk")).has_value());
}

}  // namespace
}  // namespace tavrix
