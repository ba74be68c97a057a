// The share page of one robot: written beside the program and opened in the user's web browser. The program
// embeds no browser engine, so the window is a note saying where the page is, not a full-screen page.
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
    Platform& platform_;
    std::string programFolder_;
    std::string robotPath_;
};

}  // namespace tavrix::win32
