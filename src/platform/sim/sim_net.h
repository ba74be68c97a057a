// Downloads of the simulated desktop: the URLs a test serves, each with its bytes, optionally failing after
// some of them, and a switch for a system without its internet library.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/net.h"

namespace tavrix {

class SimNet : public Net {
  public:
    DownloadStatus Download(const std::string& url, DownloadSink& sink) override;

    // Test control.
    void Serve(const std::string& url, std::string bytes,
               std::optional<std::size_t> failAfter = std::nullopt) {
        pages_[url] = {std::move(bytes), failAfter};
    }
    void RemoveLibrary() { libraryMissing_ = true; }

  private:
    struct Page {
        std::string bytes;
        std::optional<std::size_t> failAfter;  // a read error once this many bytes went out
    };
    std::map<std::string, Page> pages_;
    bool libraryMissing_ = false;
};

}  // namespace tavrix
