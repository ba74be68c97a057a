// Downloads: the bytes behind a URL, handed to a sink block by block.
#pragma once

#include <string>
#include <string_view>

namespace tavrix {

// Where a download's bytes go. Open is called once the URL answered, before the first block.
class DownloadSink {
  public:
    virtual ~DownloadSink() = default;
    virtual bool Open() = 0;
    virtual bool Write(std::string_view block) = 0;
};

enum class DownloadStatus {
    Done,
    Failed,          // the URL could not be opened or read, or the sink refused the bytes
    LibraryMissing,  // the system's internet library is not there
};

class Net {
  public:
    virtual ~Net() = default;
    // Fetches `url` into `sink`. An answer that reports an error (an HTTP status of 400 or more) fails before
    // the sink is opened.
    virtual DownloadStatus Download(const std::string& url, DownloadSink& sink) = 0;
};

}  // namespace tavrix
