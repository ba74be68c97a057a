#include "platform/win32/win32_net.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <wininet.h>

#include "platform/win32/win32_handles.h"

namespace tavrix {

namespace {

constexpr DWORD kBlockSize = 8192;

using win32::Library;

struct InternetApi {
    decltype(InternetOpenA)* open;
    decltype(InternetOpenUrlA)* openUrl;
    decltype(InternetReadFile)* read;
    decltype(InternetCloseHandle)* close;
    decltype(HttpQueryInfoA)* query;
    bool Complete() const { return open && openUrl && read && close && query; }
};

class InternetHandle {
  public:
    InternetHandle(const InternetApi& api, HINTERNET h) : api_(api), h_(h) {}
    ~InternetHandle() {
        if (h_) api_.close(h_);
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    HINTERNET get() const { return h_; }

  private:
    const InternetApi& api_;
    HINTERNET h_;
};

// An HTTP answer of 400 or more carries an error page, not the file asked for.
bool ReportsAnError(const InternetApi& api, HINTERNET url) {
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!api.query(url, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
        return false;
    return status >= 400;
}

}  // namespace

DownloadStatus Win32Net::Download(const std::string& url, DownloadSink& sink) {
    Library wininet("wininet.dll");
    InternetApi api{wininet.Get<decltype(InternetOpenA)>("InternetOpenA"),
                    wininet.Get<decltype(InternetOpenUrlA)>("InternetOpenUrlA"),
                    wininet.Get<decltype(InternetReadFile)>("InternetReadFile"),
                    wininet.Get<decltype(InternetCloseHandle)>("InternetCloseHandle"),
                    wininet.Get<decltype(HttpQueryInfoA)>("HttpQueryInfoA")};
    if (!api.Complete()) return DownloadStatus::LibraryMissing;
    InternetHandle session(api, api.open("Tavrix", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session.get()) return DownloadStatus::Failed;
    InternetHandle page(api, api.openUrl(session.get(), url.c_str(), nullptr, 0,
                                         INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0));
    if (!page.get() || ReportsAnError(api, page.get()) || !sink.Open()) return DownloadStatus::Failed;
    char block[kBlockSize];
    for (;;) {
        DWORD read = 0;
        if (!api.read(page.get(), block, kBlockSize, &read)) return DownloadStatus::Failed;
        if (read == 0) return DownloadStatus::Done;
        if (!sink.Write(std::string_view(block, read))) return DownloadStatus::Failed;
    }
}

}  // namespace tavrix
