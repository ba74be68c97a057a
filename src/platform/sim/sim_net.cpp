#include "platform/sim/sim_net.h"

#include <algorithm>
#include <string_view>

namespace tavrix {

namespace {

constexpr std::size_t kBlockSize = 8192;

}  // namespace

DownloadStatus SimNet::Download(const std::string& url, DownloadSink& sink) {
    if (libraryMissing_) return DownloadStatus::LibraryMissing;
    auto page = pages_.find(url);
    if (page == pages_.end() || !sink.Open()) return DownloadStatus::Failed;
    std::string_view bytes = page->second.bytes;
    std::size_t end = std::min(bytes.size(), page->second.failAfter.value_or(bytes.size()));
    for (std::size_t at = 0; at < end; at += kBlockSize) {
        if (!sink.Write(bytes.substr(at, std::min(kBlockSize, end - at)))) return DownloadStatus::Failed;
    }
    return page->second.failAfter ? DownloadStatus::Failed : DownloadStatus::Done;
}

}  // namespace tavrix
