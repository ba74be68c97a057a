#include "app/shell/update_check.h"

#include <string_view>
#include <vector>

namespace tavrix {

namespace {

std::vector<long> VersionParts(const std::string& text) {
    std::vector<long> parts;
    long part = 0;
    bool inPart = false;
    for (char c : text) {
        if (c == '.') {
            parts.push_back(part);
            part = 0;
            inPart = false;
        } else if (c >= '0' && c <= '9' && part < 100000000) {
            part = part * 10 + (c - '0');
            inPart = true;
        }
    }
    if (inPart || !parts.empty()) parts.push_back(part);
    while (!parts.empty() && parts.back() == 0) parts.pop_back();
    return parts;
}

// Keeps the first line of the feed; a feed is a few bytes, so anything past a small cap is refused.
class FirstLineSink : public DownloadSink {
  public:
    bool Open() override { return true; }
    bool Write(std::string_view block) override {
        text_.append(block);
        return text_.size() <= 4096;
    }
    std::string FirstLine() const {
        std::string line = text_.substr(0, text_.find_first_of("\r\n"));
        const std::size_t first = line.find_first_not_of(" \t");
        const std::size_t last = line.find_last_not_of(" \t");
        return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
    }

  private:
    std::string text_;
};

}  // namespace

int CompareVersions(const std::string& a, const std::string& b) {
    const std::vector<long> left = VersionParts(a);
    const std::vector<long> right = VersionParts(b);
    return left < right ? -1 : right < left ? 1 : 0;
}

std::string UpdateCheckMessage(Net& net, const std::string& feedAddress, const std::string& current) {
    if (feedAddress.empty()) return kUpToDate;
    FirstLineSink sink;
    if (net.Download(feedAddress, sink) != DownloadStatus::Done) return kUpdateCheckFailed;
    const std::string latest = sink.FirstLine();
    if (latest.empty() || latest.size() > 32) return kUpdateCheckFailed;
    if (CompareVersions(latest, current) <= 0) return kUpToDate;
    return "A newer version of Tavrix, " + latest + ", is available. You are running version " + current + ".";
}

}  // namespace tavrix
