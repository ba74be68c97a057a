// Path text helpers and the default answer of message boxes.
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/path.h"

namespace tavrix {
namespace {

TEST(PathTest, SplitsAtEitherSeparator) {
    EXPECT_EQ(FileNameOf("C:\\robots\\script\\Fill.txt"), "Fill.txt");
    EXPECT_EQ(FileNameOf("/home/u/script\\Fill.txt"), "Fill.txt");
    EXPECT_EQ(FileNameOf("plain"), "plain");
    EXPECT_EQ(FolderOf("C:\\robots\\tavrix.exe"), "C:\\robots");
    EXPECT_EQ(FolderOf("plain"), "");
    EXPECT_EQ(BaseNameOf("C:\\a.b\\x.y.txt"), "x.y");
    EXPECT_EQ(BaseNameOf("C:\\a.b\\noext"), "");
    EXPECT_EQ(JoinPath("C:\\a", "b.txt"), "C:\\a\\b.txt");
    EXPECT_EQ(JoinPath("C:\\a\\", "b.txt"), "C:\\a\\b.txt");
    EXPECT_EQ(WithoutTrailingSeparator("C:\\a\\"), "C:\\a");
    EXPECT_EQ(ReplaceExtension("x.y.txt", ".robo"), "x.y.robo");
    EXPECT_EQ(ReplaceExtension("noext", ".txt"), "noext.txt");
}

TEST(PathTest, WildcardsMatchAsEnumerationDoes) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    for (Case c : {Case{"*.txt", "a.txt", true}, Case{"*.txt", "A.TXT", true},
                   Case{"*.txt", "a.txt.bak", false}, Case{"*.txt", ".txt", true}, Case{"*", "", true},
                   Case{"?", "", false}, Case{"a*b*c", "aXbYc", true}, Case{"a*b*c", "aXbY", false},
                   Case{"**.robo", "x.robo", true}, Case{"*.robo", "x.rob", false}}) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches);
    }
}

TEST(DialogTest, DefaultButtonFollowsTheFlags) {
    struct Case {
        unsigned flags;
        int answer;
    };
    for (Case c :
         {Case{mb::kOk, id::kOk}, Case{mb::kYesNoCancel | mb::kIconQuestion, id::kYes},
          Case{mb::kYesNo | mb::kDefButton2, id::kNo}, Case{mb::kYesNoCancel | mb::kDefButton3, id::kCancel},
          Case{mb::kOkCancel | mb::kDefButton3, id::kOk},
          Case{mb::kAbortRetryIgnore | mb::kDefButton2, id::kRetry},
          Case{mb::kCancelTryContinue | mb::kDefButton3, id::kContinue}, Case{0xF, id::kOk},
          Case{mb::kYesNo | mb::kDefButton4, id::kYes}}) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(DefaultButtonOf(c.flags), c.answer);
    }
}

}  // namespace
}  // namespace tavrix
