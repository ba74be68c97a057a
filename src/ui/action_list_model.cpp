#include "ui/action_list_model.h"

#include <utility>

namespace tavrix {

void CActionListModel::SetSelection(const std::set<int>& rows) {
    selected_.clear();
    for (int row : rows) {
        if (row >= 0 && row < size()) selected_.insert(row);
    }
    if (focused_ >= size()) focused_ = -1;
}

CActionListModel::Snapshot CActionListModel::Current() const {
    return Snapshot{rows_, windows_, selected_, focused_};
}

void CActionListModel::Restore(const Snapshot& snapshot) {
    rows_ = snapshot.rows;
    windows_ = snapshot.windows;
    selected_ = snapshot.selected;
    focused_ = snapshot.focused;
    visible_ = selected_.empty() ? -1 : *selected_.begin();
}

void CActionListModel::RememberForUndo() {
    undo_.push_back(Current());
    redo_.clear();
}

void CActionListModel::SelectOnly(const std::set<int>& rows, int focus) {
    selected_ = rows;
    focused_ = focus;
}

void CActionListModel::Insert(const std::string& description) {
    InsertRows({description});
}

void CActionListModel::InsertRows(const std::vector<std::string>& descriptions) {
    if (descriptions.empty()) return;
    RememberForUndo();
    const auto count = static_cast<int>(descriptions.size());
    if (selected_.empty()) {
        rows_.insert(rows_.end(), descriptions.begin(), descriptions.end());
        visible_ = size() - 1;
        return;
    }
    const int at = *selected_.begin();
    rows_.insert(rows_.begin() + at, descriptions.begin(), descriptions.end());
    // The rows that were selected keep their selection where they went.
    std::set<int> moved;
    for (int row : selected_) moved.insert(row >= at ? row + count : row);
    SelectOnly(moved, at + count);
    visible_ = at + count;
}

void CActionListModel::Reset(const std::vector<std::string>& descriptions,
                             const std::vector<RecWinInfo>& windows) {
    *this = CActionListModel{};
    rows_ = descriptions;
    windows_ = windows;
}

void CActionListModel::ReplaceAll(const std::vector<std::string>& descriptions,
                                  const std::vector<RecWinInfo>& windows) {
    RememberForUndo();
    rows_ = descriptions;
    windows_ = windows;
    SelectOnly({}, -1);
    visible_ = rows_.empty() ? -1 : 0;
}

bool CActionListModel::MoveDown() {
    if (selected_.empty()) return false;
    RememberForUndo();
    std::set<int> now;
    for (auto it = selected_.rbegin(); it != selected_.rend(); ++it) {
        const int row = *it;
        if (row + 1 >= size() || now.count(row + 1) != 0) {
            now.insert(row);
            continue;
        }
        std::swap(rows_[static_cast<std::size_t>(row)], rows_[static_cast<std::size_t>(row + 1)]);
        now.insert(row + 1);
    }
    SelectOnly(now, *now.begin());
    visible_ = *now.rbegin();
    return true;
}

bool CActionListModel::MoveUp() {
    if (selected_.empty()) return false;
    RememberForUndo();
    std::set<int> now;
    for (int row : selected_) {
        if (row == 0 || now.count(row - 1) != 0) {
            now.insert(row);
            continue;
        }
        std::swap(rows_[static_cast<std::size_t>(row)], rows_[static_cast<std::size_t>(row - 1)]);
        now.insert(row - 1);
    }
    SelectOnly(now, *now.begin());
    visible_ = *now.begin();
    return true;
}

bool CActionListModel::DeleteSelected() {
    if (selected_.empty()) return false;
    RememberForUndo();
    const int lowest = *selected_.begin();
    for (auto it = selected_.rbegin(); it != selected_.rend(); ++it) rows_.erase(rows_.begin() + *it);
    if (rows_.empty()) {
        SelectOnly({}, -1);
        visible_ = -1;
        return true;
    }
    const int row = lowest < size() ? lowest : size() - 1;
    SelectOnly({row}, row);
    visible_ = row;
    return true;
}

bool CActionListModel::Undo() {
    if (undo_.empty()) return false;
    redo_.push_back(Current());
    Restore(undo_.back());
    undo_.pop_back();
    return true;
}

bool CActionListModel::Redo() {
    if (redo_.empty()) return false;
    undo_.push_back(Current());
    Restore(redo_.back());
    redo_.pop_back();
    return true;
}

}  // namespace tavrix
