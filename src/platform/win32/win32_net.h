#pragma once

#include "platform/net.h"

namespace tavrix {

// Downloads through the system's internet library, loaded when the first download starts.
class Win32Net : public Net {
  public:
    DownloadStatus Download(const std::string& url, DownloadSink& sink) override;
};

}  // namespace tavrix
