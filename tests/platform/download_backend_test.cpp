// The real download backend (libcurl on Linux, WinINet on Windows) against a server the test starts on the
// loopback interface, and on Linux against file URLs.
#include <gtest/gtest.h>

#include <string>

#include "loopback_http_server.h"
#include "support/test_platform.h"

#ifdef _WIN32
#include "platform/win32/win32_net.h"
using RealNet = tavrix::Win32Net;
#else
#include "platform/posix/posix_net.h"
using RealNet = tavrix::PosixNet;
#endif

namespace tavrix {
namespace {

// Collects the bytes; Open may be told to refuse.
struct MemorySink : DownloadSink {
    bool refuseOpen = false;
    int opens = 0;
    std::string bytes;
    bool Open() override {
        ++opens;
        return !refuseOpen;
    }
    bool Write(std::string_view block) override {
        bytes.append(block);
        return true;
    }
};

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

class DownloadBackendTest : public testing::Test {
  protected:
    test::LoopbackHttpServer server{{{"/big.bin", Pattern(100000)}, {"/empty", ""}, {"/small.txt", "hello"}}};
    RealNet net;
};

TEST_F(DownloadBackendTest, PagesArriveWholeAndByteForByte) {
    ASSERT_NE(server.port(), 0);
    struct Case {
        const char* path;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"/big.bin", Pattern(100000)}, Case{"/small.txt", "hello"}, Case{"/empty", ""}}) {
        SCOPED_TRACE(c.path);
        MemorySink sink;
        EXPECT_EQ(net.Download(server.Url(c.path), sink), DownloadStatus::Done);
        EXPECT_EQ(sink.opens, 1);
        EXPECT_EQ(sink.bytes.size(), c.bytes.size());
        EXPECT_TRUE(sink.bytes == c.bytes);
    }
}

TEST_F(DownloadBackendTest, ErrorAnswersAndUnreachableServersFailWithoutOpeningTheSink) {
    ASSERT_NE(server.port(), 0);
    for (const std::string& url : {server.Url("/missing"), std::string("http://127.0.0.1:1/refused"),
                                   std::string("not a url at all")}) {
        SCOPED_TRACE(url);
        MemorySink sink;
        EXPECT_EQ(net.Download(url, sink), DownloadStatus::Failed);
        EXPECT_EQ(sink.opens, 0);
    }
}

TEST_F(DownloadBackendTest, RefusedSinkFailsTheDownload) {
    MemorySink sink;
    sink.refuseOpen = true;
    EXPECT_EQ(net.Download(server.Url("/small.txt"), sink), DownloadStatus::Failed);
    EXPECT_EQ(sink.bytes, "");
}

#ifndef _WIN32
// A file URL names the file by its path in the system's own form.
std::string FileUrl(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return "file://" + path;
}

TEST(PosixDownloadTest, FileUrlsAreRead) {
    test::TempFolder folder;
    test::WriteBytes(folder.Join("source.bin"), Pattern(30000));
    PosixNet net;
    MemorySink sink;
    EXPECT_EQ(net.Download(FileUrl(folder.Join("source.bin")), sink), DownloadStatus::Done);
    EXPECT_TRUE(sink.bytes == Pattern(30000));
    MemorySink missing;
    EXPECT_EQ(net.Download(FileUrl(folder.Join("none.bin")), missing), DownloadStatus::Failed);
    EXPECT_EQ(missing.opens, 0);
}
#endif

}  // namespace
}  // namespace tavrix
