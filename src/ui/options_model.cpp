#include "ui/options_model.h"

#include "app/shell/share_page.h"
#include "app/shell/update_check.h"
#include "robot/robot_library.h"

namespace tavrix {

std::string COptionsModel::CheckNow() {
    return UpdateCheckMessage(platform_.net, feedAddress_, kTavrixVersion);
}

void COptionsModel::Export(WindowId owner) {
    ExportRobots(owner, robotFolder_, platform_);
}

bool COptionsModel::Import(WindowId owner) {
    return ImportRobots(owner, robotFolder_, platform_);
}

}  // namespace tavrix
