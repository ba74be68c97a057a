// The editor's action list: the insertion point, multi-row moves, deletes and their renumbering, and undo and
// redo of every change.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/action_list_model.h"

namespace tavrix {
namespace {

using Rows = std::vector<std::string>;
using Selection = std::set<int>;

CActionListModel ListOf(const Rows& rows, const Selection& selected) {
    CActionListModel list;
    list.Reset(rows, {});
    list.SetSelection(selected);
    return list;
}

const Rows kFive = {"a", "b", "c", "d", "e"};

struct InsertCase {
    const char* name;
    Rows rows;
    Selection selected;
    Rows inserted;
    Rows expected;
    Selection expectedSelection;
    int expectedFocus;
};

class InsertTest : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertTest, LandsAtTheInsertionPoint) {
    const InsertCase& c = GetParam();
    CActionListModel list = ListOf(c.rows, c.selected);
    list.InsertRows(c.inserted);
    EXPECT_EQ(list.rows(), c.expected);
    EXPECT_EQ(list.selected(), c.expectedSelection);
    EXPECT_EQ(list.focused(), c.expectedFocus);
}

INSTANTIATE_TEST_SUITE_P(
    ActionList, InsertTest,
    testing::Values(
        InsertCase{"NothingSelectedAppends", {"a", "b"}, {}, {"x"}, {"a", "b", "x"}, {}, -1},
        InsertCase{"IntoAnEmptyList", {}, {}, {"x"}, {"x"}, {}, -1},
        // The selected action stays selected after the new row, so the next insert follows this one.
        InsertCase{"BeforeTheSelectedRow", {"a", "b", "c"}, {1}, {"x"}, {"a", "x", "b", "c"}, {2}, 2},
        InsertCase{"BeforeTheFirstRow", {"a", "b"}, {0}, {"x"}, {"x", "a", "b"}, {1}, 1},
        InsertCase{"SeveralRowsKeepTheirOrder", {"a", "b"}, {1}, {"If", "Else", "EndIf"},
                   {"a", "If", "Else", "EndIf", "b"}, {4}, 4},
        InsertCase{"BeforeTheFirstOfSeveralSelected", {"a", "b", "c", "d"}, {1, 3}, {"x"},
                   {"a", "x", "b", "c", "d"}, {2, 4}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionList, TwoInsertsAtASelectionFollowEachOther) {
    CActionListModel list = ListOf({"a", "b"}, {1});
    list.Insert("x");
    list.Insert("y");
    EXPECT_EQ(list.rows(), (Rows{"a", "x", "y", "b"}));
    EXPECT_EQ(CActionListModel::StepText(3), "4");
}

struct MoveCase {
    const char* name;
    bool down;
    Selection selected;
    Rows expected;
    Selection expectedSelection;
};

class MoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, MovesTheSelectedRowsOnePlace) {
    const MoveCase& c = GetParam();
    CActionListModel list = ListOf(kFive, c.selected);
    EXPECT_TRUE(c.down ? list.MoveDown() : list.MoveUp());
    EXPECT_EQ(list.rows(), c.expected);
    EXPECT_EQ(list.selected(), c.expectedSelection);
}

INSTANTIATE_TEST_SUITE_P(
    ActionList, MoveTest,
    testing::Values(MoveCase{"DownOne", true, {1}, {"a", "c", "b", "d", "e"}, {2}},
                    MoveCase{"DownTwoTogether", true, {1, 2}, {"a", "d", "b", "c", "e"}, {2, 3}},
                    MoveCase{"DownTwoApart", true, {0, 2}, {"b", "a", "d", "c", "e"}, {1, 3}},
                    MoveCase{"DownLastTwoStay", true, {3, 4}, kFive, {3, 4}},
                    MoveCase{"DownBlockedOnlyByTheLast", true, {2, 4}, {"a", "b", "d", "c", "e"}, {3, 4}},
                    MoveCase{"UpOne", false, {3}, {"a", "b", "d", "c", "e"}, {2}},
                    MoveCase{"UpTwoTogether", false, {2, 3}, {"a", "c", "d", "b", "e"}, {1, 2}},
                    MoveCase{"UpFirstTwoStay", false, {0, 1}, kFive, {0, 1}},
                    MoveCase{"UpBlockedOnlyByTheFirst", false, {0, 2}, {"a", "c", "b", "d", "e"}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionList, MovesAndDeletesNeedASelection) {
    CActionListModel list = ListOf(kFive, {});
    EXPECT_FALSE(list.MoveUp());
    EXPECT_FALSE(list.MoveDown());
    EXPECT_FALSE(list.DeleteSelected());
    EXPECT_EQ(list.rows(), kFive);
    EXPECT_FALSE(list.CanUndo());
}

struct DeleteCase {
    const char* name;
    Selection selected;
    Rows expected;
    Selection expectedSelection;
};

class DeleteTest : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteTest, RemovesTheSelectedRowsAndSelectsTheNext) {
    const DeleteCase& c = GetParam();
    CActionListModel list = ListOf(kFive, c.selected);
    EXPECT_TRUE(list.DeleteSelected());
    EXPECT_EQ(list.rows(), c.expected);
    EXPECT_EQ(list.selected(), c.expectedSelection);
    EXPECT_EQ(list.focused(), c.expectedSelection.empty() ? -1 : *c.expectedSelection.begin());
}

INSTANTIATE_TEST_SUITE_P(
    ActionList, DeleteTest,
    testing::Values(DeleteCase{"RowsTwoAndThree", {1, 2}, {"a", "d", "e"}, {1}},
                    DeleteCase{"RowsApart", {0, 3}, {"b", "c", "e"}, {0}},
                    DeleteCase{"TheLastRowSelectsTheNewLast", {4}, {"a", "b", "c", "d"}, {3}},
                    DeleteCase{"TheLastTwo", {3, 4}, {"a", "b", "c"}, {2}},
                    DeleteCase{"Everything", {0, 1, 2, 3, 4}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionList, UndoAndRedoWalkBackAndForthThroughEveryChange) {
    RecWinInfo before;
    before.WinTitle = "before";
    RecWinInfo recorded;
    recorded.WinTitle = "recorded";
    CActionListModel list;
    list.Reset({"a", "b", "c"}, {before});
    EXPECT_FALSE(list.CanUndo());

    std::vector<Rows> states{list.rows()};
    list.SetSelection({0});
    list.Insert("x");
    states.push_back(list.rows());
    list.SetSelection({0});
    list.MoveDown();
    states.push_back(list.rows());
    list.SetSelection({2, 3});
    list.DeleteSelected();
    states.push_back(list.rows());
    list.ReplaceAll({"r1", "r2"}, {recorded});
    states.push_back(list.rows());
    EXPECT_EQ(list.windows()[0].WinTitle, "recorded");

    for (std::size_t i = states.size() - 1; i > 0; --i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(list.Undo());
        EXPECT_EQ(list.rows(), states[i - 1]);
    }
    EXPECT_FALSE(list.Undo());
    // The windows go back with the rows whose suffixes point into them.
    EXPECT_EQ(list.windows()[0].WinTitle, "before");

    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(list.Redo());
        EXPECT_EQ(list.rows(), states[i]);
    }
    EXPECT_FALSE(list.Redo());
    EXPECT_EQ(list.windows()[0].WinTitle, "recorded");

    // A new change after an undo starts a new future.
    list.Undo();
    list.Insert("y");
    EXPECT_FALSE(list.CanRedo());
}

}  // namespace
}  // namespace tavrix
