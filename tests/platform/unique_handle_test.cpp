// A handle owner closes what it holds exactly once, however the handle moves between owners.
#include "platform/unique_handle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tavrix {
namespace {

// Handles are numbers; 0 is none. Every close is written down, so a test sees a double or a missing one.
std::vector<int>* closedLog = nullptr;

struct CountingTraits {
    using Type = int;
    static Type Invalid() { return 0; }
    static void Close(Type value) { closedLog->push_back(value); }
};
using Counted = UniqueHandle<CountingTraits>;

// A kind with two empty values, as file handles have.
struct TwoEmptyTraits {
    using Type = int;
    static Type Invalid() { return -1; }
    static bool IsValid(Type value) { return value != -1 && value != 0; }
    static void Close(Type value) { closedLog->push_back(value); }
};

class UniqueHandleTest : public testing::Test {
  protected:
    void SetUp() override { closedLog = &closed; }
    void TearDown() override { closedLog = nullptr; }
    std::vector<int> closed;
};

TEST_F(UniqueHandleTest, ClosesWhatItHoldsOnceAtTheEndOfItsScope) {
    {
        Counted empty;
        EXPECT_FALSE(empty);
        Counted held(7);
        EXPECT_TRUE(held.valid());
        EXPECT_EQ(held.get(), 7);
    }
    EXPECT_EQ(closed, std::vector<int>{7});
}

TEST_F(UniqueHandleTest, MovesHandOverWithoutClosing) {
    {
        Counted first(1);
        Counted second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(second.get(), 1);
        EXPECT_TRUE(closed.empty());

        Counted third(3);
        third = std::move(second);  // 3 goes, 1 moves on
        EXPECT_EQ(closed, std::vector<int>{3});
        EXPECT_EQ(third.get(), 1);

        auto& self = third;
        third = std::move(self);  // nothing happens
        EXPECT_EQ(third.get(), 1);
        EXPECT_EQ(closed, std::vector<int>{3});
    }
    EXPECT_EQ(closed, (std::vector<int>{3, 1}));
}

TEST_F(UniqueHandleTest, ReleaseGivesUpAndResetCloses) {
    Counted owner(4);
    EXPECT_EQ(owner.release(), 4);
    EXPECT_FALSE(owner);
    owner.reset(5);
    owner.reset(5);  // the same handle again is not closed
    EXPECT_TRUE(closed.empty());
    owner.reset(6);
    EXPECT_EQ(closed, std::vector<int>{5});
    *owner.out() = 8;  // a handle handed back through a pointer: the one held goes first
    EXPECT_EQ(closed, (std::vector<int>{5, 6}));
    owner.reset();
    EXPECT_EQ(closed, (std::vector<int>{5, 6, 8}));
}

TEST_F(UniqueHandleTest, AFunctionReturnsAnOwnedHandle) {
    auto open = [](int value) { return Counted(value); };
    {
        Counted owner = open(9);
        EXPECT_TRUE(closed.empty());
    }
    EXPECT_EQ(closed, std::vector<int>{9});
}

TEST_F(UniqueHandleTest, EveryEmptyValueOfAKindIsLeftUnclosed) {
    {
        UniqueHandle<TwoEmptyTraits> none;
        UniqueHandle<TwoEmptyTraits> zero(0);
        EXPECT_FALSE(none);
        EXPECT_FALSE(zero);
        UniqueHandle<TwoEmptyTraits> held(2);
        EXPECT_TRUE(held);
    }
    EXPECT_EQ(closed, std::vector<int>{2});
}

}  // namespace
}  // namespace tavrix
