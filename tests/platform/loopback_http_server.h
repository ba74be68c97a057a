// A tiny HTTP/1.0 server on 127.0.0.1 for download tests: it answers GET requests for the paths it was given
// (404 for any other) on its own thread until it is destroyed.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

namespace tavrix::test {

class LoopbackHttpServer {
  public:
    explicit LoopbackHttpServer(std::map<std::string, std::string> pages);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:PORT" + path; the port is 0 when the server could not start.
    std::string Url(const std::string& path) const;
    int port() const { return port_; }

  private:
    void Serve();
    void Answer(std::intptr_t client);

    std::map<std::string, std::string> pages_;
    std::intptr_t listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace tavrix::test
