#include "loopback_http_server.h"

#include <cstdint>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
using SocketLength = int;
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
using SocketLength = socklen_t;
#endif

namespace tavrix::test {

namespace {

#ifdef _WIN32
using Socket = SOCKET;
void CloseSocket(std::intptr_t s) {
    closesocket(static_cast<Socket>(s));
}
bool Readable(std::intptr_t s, int ms) {
    WSAPOLLFD fd{static_cast<Socket>(s), POLLRDNORM, 0};
    return WSAPoll(&fd, 1, ms) > 0;
}
struct SocketLibrary {
    SocketLibrary() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~SocketLibrary() { WSACleanup(); }
};
#else
using Socket = int;
void CloseSocket(std::intptr_t s) {
    close(static_cast<Socket>(s));
}
bool Readable(std::intptr_t s, int ms) {
    pollfd fd{static_cast<Socket>(s), POLLIN, 0};
    return poll(&fd, 1, ms) > 0;
}
struct SocketLibrary {};
#endif

void SendAll(std::intptr_t client, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        int n =
            send(static_cast<Socket>(client), bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, std::string> pages) : pages_(std::move(pages)) {
    [[maybe_unused]] static SocketLibrary library;
    Socket s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    SocketLength length = sizeof address;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(s, 8) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        CloseSocket(static_cast<std::intptr_t>(s));
        return;
    }
    listener_ = static_cast<std::intptr_t>(s);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ != -1) CloseSocket(listener_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::Serve() {
    while (!stopping_) {
        if (!Readable(listener_, 50)) continue;
        Socket client = accept(static_cast<Socket>(listener_), nullptr, nullptr);
        if (static_cast<std::intptr_t>(client) < 0) continue;
        Answer(static_cast<std::intptr_t>(client));
        CloseSocket(static_cast<std::intptr_t>(client));
    }
}

void LoopbackHttpServer::Answer(std::intptr_t client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && Readable(client, 5000)) {
        int n = recv(static_cast<Socket>(client), buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    std::size_t start = request.find(' ');
    std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    std::string path = end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
    auto page = pages_.find(path);
    const bool found = page != pages_.end();
    const std::string body = found ? page->second : "<html>no such page</html>";
    SendAll(client, std::string(found ? "HTTP/1.0 200 OK" : "HTTP/1.0 404 Not Found") +
                        "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

}  // namespace tavrix::test
