#include "platform/posix/posix_net.h"

#include <curl/curl.h>

#include <memory>

namespace tavrix {

namespace {

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

// The transfer's view of the sink: opened at the first block, or at the end of an empty body.
struct Transfer {
    DownloadSink& sink;
    bool opened = false;
    bool refused = false;

    bool EnsureOpen() {
        if (!opened) {
            opened = true;
            refused = !sink.Open();
        }
        return !refused;
    }
};

std::size_t WriteBlock(char* data, std::size_t size, std::size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    if (!transfer->EnsureOpen() || !transfer->sink.Write(std::string_view(data, bytes))) return 0;
    return bytes;
}

// libcurl's global state is set up once for the process, before any transfer.
bool CurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

DownloadStatus PosixNet::Download(const std::string& url, DownloadSink& sink) {
    if (!CurlReady()) return DownloadStatus::LibraryMissing;
    EasyHandle curl(curl_easy_init());
    if (!curl) return DownloadStatus::Failed;
    Transfer transfer{sink};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 60L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBlock);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, 8192L);
    if (curl_easy_perform(handle) != CURLE_OK) return DownloadStatus::Failed;
    return transfer.EnsureOpen() ? DownloadStatus::Done : DownloadStatus::Failed;
}

}  // namespace tavrix
