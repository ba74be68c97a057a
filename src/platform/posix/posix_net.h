// Downloads through libcurl: http, https, ftp and file URLs.
#pragma once

#include "platform/net.h"

namespace tavrix {

class PosixNet : public Net {
  public:
    DownloadStatus Download(const std::string& url, DownloadSink& sink) override;
};

}  // namespace tavrix
