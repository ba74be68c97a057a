// The editor's action list: the only store of a robot's actions while the editor is open. Rows hold action
// descriptions and the window records their " At Win [n]" suffixes point into; a row's step number is its position plus one, so numbering never goes stale. Every change
// the user makes (inserts, a recording, moves, deletes) can be undone and redone until the editor closes.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "robot/rec_win_info.h"

namespace tavrix {

inline constexpr char kNoItemToMove[] = "No item selected, please select one item from list above.";
inline constexpr char kNoItemToDelete[] = "No item selected, please select one item from list above to delete.";

class CActionListModel {
  public:
    const std::vector<std::string>& rows() const { return rows_; }
    int size() const { return static_cast<int>(rows_.size()); }
    // The text of a row's "Steps" column.
    static std::string StepText(int row) { return std::to_string(row + 1); }

    // The selection as the list shows it; positions outside the list are ignored.
    const std::set<int>& selected() const { return selected_; }
    void SetSelection(const std::set<int>& rows);
    // The row holding the focus, -1 when none does.
    int focused() const { return focused_; }
    // The first row to bring into view after a change, -1 when none.
    int visibleRow() const { return visible_; }

    // With no row selected the rows go to the end; otherwise before the first selected row, which stays
    // selected (and focused) after them, so that a second insert lands after the first.
    void Insert(const std::string& description);
    void InsertRows(const std::vector<std::string>& descriptions);
    // The rows and windows of the robot the editor opened with; nothing to undo before them.
    void Reset(const std::vector<std::string>& descriptions, const std::vector<RecWinInfo>& windows);
    // A recording's hand-over: every row and every window record replaced at once.
    void ReplaceAll(const std::vector<std::string>& descriptions, const std::vector<RecWinInfo>& windows);
    const std::vector<RecWinInfo>& windows() const { return windows_; }

    // False when no row is selected (the caller says kNoItemToMove). Selected rows each move one place; a
    // row at the edge, or blocked by a selected row that stays, stays too.
    bool MoveUp();
    bool MoveDown();
    // Deletes the selected rows; the row now at the lowest deleted position (or the last row) becomes the
    // selection. False when no row is selected.
    bool DeleteSelected();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    bool Undo();
    bool Redo();

  private:
    struct Snapshot {
        std::vector<std::string> rows;
        std::vector<RecWinInfo> windows;
        std::set<int> selected;
        int focused = -1;
    };
    Snapshot Current() const;
    void Restore(const Snapshot& snapshot);
    // Call before every change: the state to go back to.
    void RememberForUndo();
    void SelectOnly(const std::set<int>& rows, int focus);

    std::vector<std::string> rows_;
    std::vector<RecWinInfo> windows_;
    std::set<int> selected_;
    int focused_ = -1;
    int visible_ = -1;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
};

}  // namespace tavrix
