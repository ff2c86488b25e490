/*
 * Accepts one connection at a time on a loopback socket, reads one whole request, records its path
 * and body, sends the configured reply and closes. The constructor is listening before it starts
 * the serving thread, so a client can connect as soon as it returns. The test's thread sets
 * replies and reads records while the serving thread uses them, so both sides take the same mutex.
 */
#include "FakeModelServer.h"

#include "OrvaneCore/Support/Json.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace orvane::test {

FakeModelServer::FakeModelServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 8) != 0)
        throw std::runtime_error("fake model server cannot listen");
    // Binding to port 0 let the system choose a free port; getsockname tells which one it was.
    socklen_t length = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
}

FakeModelServer::~FakeModelServer() {
    // The order matters. The flag is set first, shutdown then wakes a blocked accept, and the
    // socket is closed only after the join, so the thread never uses a descriptor that is already
    // closed.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
}

std::string FakeModelServer::address() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeModelServer::answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    location_.clear();
}

void FakeModelServer::redirect(const std::string& location) {
    // answer() takes the mutex itself, and it is not recursive, so the lock below must come after
    // the call. answer() also clears the location, which therefore has to be set last.
    answer(307, "");
    std::lock_guard lock(mutex_);
    location_ = location;
}

void FakeModelServer::refuseImages(int status, std::string body) {
    std::lock_guard lock(mutex_);
    // Zero means that images are not refused. A later answer() leaves this setting in force.
    imageStatus_ = status;
    imageBody_ = std::move(body);
}

void FakeModelServer::answerContent(const std::string& content) {
    json::Json reply = {{"object", "chat.completion"},
                        {"choices", json::Json::array({{{"index", 0},
                                                        {"finish_reason", "stop"},
                                                        {"message", {{"role", "assistant"}, {"content", content}}}}})}};
    answer(200, json::write(reply));
}

std::vector<std::string> FakeModelServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> FakeModelServer::paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

void FakeModelServer::serve() {
    while (!stopping_) {
        int client = ::accept(listener_, nullptr, nullptr);
        // The shutdown in the destructor makes accept fail, which ends the thread.
        if (client < 0) return;
        handle(client);
        ::close(client);
    }
}

void FakeModelServer::handle(int client) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    while (true) {
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::string headers = data.substr(0, headerEnd);
            for (std::string key : {"Content-Length: ", "content-length: "})
                if (auto at = headers.find(key); at != std::string::npos)
                    contentLength = std::stoul(headers.substr(at + key.size()));
        }
        // With the headers ending at 100 and a length of 20, the request is complete at 100 + 4 +
        // 20 = 124 bytes. Without a length header the body counts as empty.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        // A client that leaves early is neither recorded nor answered.
        if (n <= 0) return;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    std::string requestLine = data.substr(0, data.find("\r\n"));
    // In "POST /v1 HTTP/1.1" the path starts at 5 and the last space is at 8, which leaves the
    // three characters "/v1".
    std::size_t pathStart = requestLine.find(' ') + 1;
    std::string reply;
    {
        std::lock_guard lock(mutex_);
        paths_.push_back(requestLine.substr(pathStart, requestLine.rfind(' ') - pathStart));
        requests_.push_back(data.substr(headerEnd + 4, contentLength));
        const bool refused = imageStatus_ != 0 && requests_.back().find("\"image_url\"") != std::string::npos;
        const int status = refused ? imageStatus_ : status_;
        const std::string& body = refused ? imageBody_ : body_;
        // Built under the lock, because body refers to a member that the test's thread may
        // replace.
        reply = "HTTP/1.1 " + std::to_string(status) + " Fake\r\nContent-Type: application/json\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\n" +
                (location_.empty() || refused ? "" : "Location: " + location_ + "\r\n") + "Connection: close\r\n\r\n" + body;
    }
    for (std::size_t sent = 0; sent < reply.size();) {
        // send may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error instead of a signal that would end the test program.
        ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace orvane::test
