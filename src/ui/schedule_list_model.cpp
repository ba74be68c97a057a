#include "ui/schedule_list_model.h"

#include "base/leading_integer.h"
#include "schedule/scheduled_task.h"

namespace tavrix {

std::vector<ListColumn> ParseListColumns(const std::string& spec) {
    std::vector<ListColumn> columns;
    std::size_t start = 0;
    while (start < spec.size()) {
        std::size_t end = spec.find(';', start);
        if (end == std::string::npos) end = spec.size();
        const std::string item = spec.substr(start, end - start);
        const std::size_t comma = item.rfind(',');
        if (comma == std::string::npos) {
            columns.push_back({item, 0});
        } else {
            columns.push_back({item.substr(0, comma), ReadLeadingInt(item.substr(comma + 1))});
        }
        start = end + 1;
    }
    return columns;
}

std::vector<std::vector<std::string>> CScheduleListModel::Rows() const {
    if (deleted_) return {};
    return {{texts_.description, texts_.nextRun, texts_.lastRun}};
}

void CScheduleListModel::Modify() {
    CScheduledTask task(scheduler_);
    task.Edit(texts_.jobName, owner_);
}

bool CScheduleListModel::Delete() {
    if (deleted_) return false;
    if (DeleteScheduledJob(scheduler_, texts_.jobName) != sched_status::kOk) return false;
    deleted_ = true;
    return true;
}

}  // namespace tavrix
