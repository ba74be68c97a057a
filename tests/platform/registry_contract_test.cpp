// The registry: POSIX on a file of its own, Win32 under Wine on a scratch key of the current user.
#include <gtest/gtest.h>

#include <random>

#include "support/test_platform.h"
#include "system_backends.h"

namespace tavrix {
namespace {

class RegistryTest : public ::testing::Test {
  protected:
    RegistryTest()
#ifndef _WIN32
        : registry(folder.Join("config\\tavrix\\registry"))
#endif
    {
        base = "Software\\TavrixTest" + std::to_string(std::random_device{}());
    }
    ~RegistryTest() override {
        registry.DeleteKey(Key(""));
    }

    RegistryKeyPath Key(const std::string& sub) const {
        return RegistryKeyPath{"", RegistryRoot::CurrentUser, sub.empty() ? base : base + "\\" + sub};
    }

    test::TempFolder folder;
#ifdef _WIN32
    Win32Registry registry;
#else
    PosixRegistry registry;
#endif
    std::string base;
};

TEST_F(RegistryTest, ValuesKeepTheirTypeAndBytes) {
    struct Case {
        std::string name;
        std::uint32_t type;
        std::string data;
    };
    std::vector<Case> cases = {
        {"Text", regtype::kSz, std::string("hello\0", 6)},
        {"Expand", regtype::kExpandSz, std::string("%PATH%\0", 7)},
        {"Multi", regtype::kMultiSz, std::string("a\0bc\0\0", 6)},
        {"Dword", regtype::kDword, std::string("\x2a\0\0\0", 4)},
        {"Binary", regtype::kBinary, std::string("\x01\xab\0\xff", 4)},
        {"", regtype::kSz, std::string("default\0", 8)},
        {"odd = [name] %", regtype::kSz, std::string("\xe9t\xe9\0", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(registry.WriteValue(Key("v"), c.name, c.type, c.data));
        RegistryValue read = registry.ReadValue(Key("V"), c.name, 65535);
        EXPECT_EQ(read.status, RegStatus::Ok);
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.data, c.data);
    }
    EXPECT_EQ(registry.ReadValue(Key("v"), "TEXT", 65535).data, std::string("hello\0", 6));
    EXPECT_EQ(registry.ReadValue(Key("v"), "Text", 3).status, RegStatus::NoItem);
    EXPECT_EQ(registry.ReadValue(Key("v"), "absent", 65535).status, RegStatus::NoItem);
    EXPECT_EQ(registry.ReadValue(Key("nokey"), "Text", 65535).status, RegStatus::NoKey);
}

TEST_F(RegistryTest, KeysEnumerateAndDeleteWithTheirSubkeys) {
    ASSERT_TRUE(registry.CreateKey(Key("parent\\beta\\deep")));
    ASSERT_TRUE(registry.CreateKey(Key("parent\\Alpha")));
    ASSERT_TRUE(registry.WriteValue(Key("parent"), "one", regtype::kSz, std::string("1\0", 2)));
    ASSERT_TRUE(registry.WriteValue(Key("parent"), "two", regtype::kSz, std::string("2\0", 2)));
    EXPECT_EQ(registry.EnumKey(Key("parent"), 0).name, "Alpha");
    EXPECT_EQ(registry.EnumKey(Key("parent"), 1).name, "beta");
    EXPECT_EQ(registry.EnumKey(Key("parent"), 2).status, RegStatus::NoItem);
    EXPECT_EQ(registry.EnumKey(Key("nothing"), 0).status, RegStatus::NoKey);
    EXPECT_EQ(registry.EnumValue(Key("parent"), 0).name, "one");
    EXPECT_EQ(registry.EnumValue(Key("parent"), 1).name, "two");
    EXPECT_EQ(registry.EnumValue(Key("parent"), 2).status, RegStatus::NoItem);

    EXPECT_EQ(registry.DeleteValue(Key("parent"), "one"), RegDeleteResult::Deleted);
    EXPECT_EQ(registry.DeleteValue(Key("parent"), "one"), RegDeleteResult::NotFound);
    EXPECT_EQ(registry.DeleteValue(Key("nothing"), "one"), RegDeleteResult::NotFound);
    EXPECT_EQ(registry.DeleteKey(Key("PARENT\\BETA")), RegDeleteResult::Deleted);
    EXPECT_EQ(registry.EnumKey(Key("parent\\beta\\deep"), 0).status, RegStatus::NoKey);
    EXPECT_EQ(registry.DeleteKey(Key("parent\\beta")), RegDeleteResult::NotFound);
    EXPECT_EQ(registry.EnumKey(Key("parent"), 0).name, "Alpha");
}

TEST_F(RegistryTest, ARootIsNeverDeleted) {
    EXPECT_EQ(registry.DeleteKey(RegistryKeyPath{"", RegistryRoot::CurrentUser, ""}),
              RegDeleteResult::Failed);
    ASSERT_TRUE(registry.CreateKey(Key("still")));
    EXPECT_EQ(registry.EnumKey(Key(""), 0).name, "still");
}

#ifndef _WIN32
TEST_F(RegistryTest, TheStoreSurvivesAReopenAndIgnoresDamagedLines) {
    ASSERT_TRUE(registry.WriteValue(Key("k"), "name", regtype::kDword, std::string("\x07\0\0\0", 4)));
    std::string path = folder.Join("config\\tavrix\\registry");
    test::WriteBytes(path, test::ReadBytes(path) + "garbage line\n[unterminated\nx=zz:qq\n");
    PosixRegistry reopened(path);
    EXPECT_EQ(reopened.ReadValue(Key("k"), "name", 65535).data, std::string("\x07\0\0\0", 4));
    EXPECT_EQ(
        reopened
            .ReadValue(RegistryKeyPath{"far-away", RegistryRoot::CurrentUser, base + "\\k"}, "name", 65535)
            .status,
        RegStatus::NoKey);
}
#endif

}  // namespace
}  // namespace tavrix
