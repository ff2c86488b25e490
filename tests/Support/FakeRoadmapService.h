#pragma once
// A roadmap service on 127.0.0.1 for the roadmap's tests: it answers each path with the status
// and body set for it (the roadmap path with a small payload until told otherwise) and keeps
// every request's path and body. Each connection is served on a thread of its own with blocking
// sockets, so a client that opens a connection and sends nothing holds up no other request, and
// the application under test may be in this process or another.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace orvane::test {

class FakeRoadmapService {
public:
    struct Request {
        std::string path;
        std::string body;
    };

    // Two planned features (42 with a description), one shipped, one post, no suggestions.
    static constexpr const char* samplePayload =
        R"({"features":[)"
        R"({"id":42,"title":"Sticky Notes Beside Captures","body":"Pin a **note** to any capture.\n- stays with it\n- exports too","status":"planned","target":"3.0","heat":2,"voted":false},)"
        R"({"id":7,"title":"Faster Search","body":"","status":"planned","heat":1,"voted":false},)"
        R"({"id":3,"title":"Dark Strip","body":"","status":"shipped","release":"2.0","shippedAt":1772496000000,"heat":4,"voted":false}],)"
        R"("posts":[{"id":1,"text":"Search got *much* faster this week.","at":1773100800000,"feature":{"id":7,"title":"Faster Search"}}],)"
        R"("suggestions":[],"suggestionsLeft":3})";

    FakeRoadmapService() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 16) != 0)
            throw std::runtime_error("fake roadmap service cannot listen");
        socklen_t length = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
        answer("/roadmap", 200, samplePayload);
        answer("/roadmap/vote", 200, "{}");
        answer("/roadmap/suggest", 200, R"({"suggestionsLeft":2})");
        thread_ = std::thread([this] { serve(); });
    }

    ~FakeRoadmapService() { stop(); }

    // The base address the application is given.
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void answer(const std::string& path, int status, std::string body, std::string location = {}) {
        std::lock_guard lock(mutex_);
        answers_[path] = {status, std::move(body), std::move(location)};
    }
    // From now on requests are read and never answered, as from a service that hangs.
    void hang() { hanging_ = true; }

    // Nothing listens on the port any more: later requests are refused, and connections still open
    // (idle, or held unanswered) are ended.
    void stop() {
        if (stopped_.exchange(true)) return;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
        {
            std::lock_guard lock(mutex_);
            for (int client : clients_) ::shutdown(client, SHUT_RDWR);
        }
        for (std::thread& worker : workers_) worker.join();
        for (int client : clients_) ::close(client);
    }

    std::vector<Request> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;
    };

    void serve() {
        while (!stopped_) {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::lock_guard lock(mutex_);
            clients_.push_back(client);
            // Each connection carries one request; the reply ends it. Its socket is closed only by
            // stop(), so no number is reused while a worker may still hold it.
            workers_.emplace_back([this, client] {
                if (handle(client)) ::shutdown(client, SHUT_WR);
            });
        }
    }

    // False when the connection is held open unanswered.
    bool handle(int client) {
        std::string data;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos, contentLength = 0;
        while (true) {
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                std::string headers = data.substr(0, headerEnd);
                for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (auto at = headers.find("content-length: "); at != std::string::npos)
                    contentLength = std::stoul(headers.substr(at + 16));
            }
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return true;
            data.append(buffer, static_cast<std::size_t>(n));
        }
        const std::string line = data.substr(0, data.find("\r\n"));
        const std::size_t pathStart = line.find(' ') + 1;
        const std::string path = line.substr(pathStart, line.rfind(' ') - pathStart);
        std::string reply;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back({path, data.substr(headerEnd + 4, contentLength)});
            if (hanging_) return false;
            auto it = answers_.find(path);
            const Answer a = it == answers_.end() ? Answer{404, "{}", {}} : it->second;
            reply = "HTTP/1.1 " + std::to_string(a.status) + " Fake\r\nContent-Type: application/json\r\nContent-Length: " +
                    std::to_string(a.body.size()) + "\r\n" + (a.location.empty() ? "" : "Location: " + a.location + "\r\n") +
                    "Connection: close\r\n\r\n" + a.body;
        }
        for (std::size_t sent = 0; sent < reply.size();) {
            ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> hanging_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Request> requests_;
    std::vector<int> clients_;
    std::vector<std::thread> workers_; // touched by serve() until thread_ is joined, then by stop()
    std::thread thread_;
};

} // namespace orvane::test
