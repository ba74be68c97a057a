// The share page of one robot: written beside the program and opened in the user's web browser (the program
// embeds no browser engine); the window says where the page is.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/win32/win32_window.h"

namespace tavrix::win32 {

class CRobotUploadDlg : public Dialog {
  public:
    CRobotUploadDlg(Platform& platform, std::string programFolder, std::string robotPath)
        : platform_(platform), programFolder_(std::move(programFolder)), robotPath_(std::move(robotPath)) {}

  protected:
    bool OnInit() override;

  private:
    void LayOut();

    Platform& platform_;
    std::string programFolder_;
    std::string robotPath_;
};

}  // namespace tavrix::win32
