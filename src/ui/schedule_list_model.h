// The schedule list's decisions: the one row of a robot's job, the scheduler's editor for it, and deleting
// it.
#pragma once

#include <string>
#include <vector>

#include "platform/scheduler.h"
#include "schedule/robot_schedule.h"

namespace tavrix {

inline constexpr char kScheduleListColumns[] = "Task Description,230;Next Run Time,150;Last Run Time,150";

struct ListColumn {
    std::string title;
    int width = 0;
    bool operator==(const ListColumn&) const = default;
};
// "Title,width;Title,width" as columns.
std::vector<ListColumn> ParseListColumns(const std::string& spec);

class CScheduleListModel {
  public:
    CScheduleListModel(Scheduler& scheduler, RobotScheduleTexts texts, WindowId owner = {})
        : scheduler_(scheduler), texts_(std::move(texts)), owner_(owner) {}
    void SetOwner(WindowId owner) { owner_ = owner; }

    // The rows to show: the job's, until it is deleted. Each row: description, next run, last run.
    std::vector<std::vector<std::string>> Rows() const;
    void Modify();
    // True when the job was deleted (its row then goes); a failure changes nothing and says nothing.
    bool Delete();

  private:
    Scheduler& scheduler_;
    RobotScheduleTexts texts_;
    WindowId owner_;
    bool deleted_ = false;
};

}  // namespace tavrix
