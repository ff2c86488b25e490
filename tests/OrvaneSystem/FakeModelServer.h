#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvane::test {

// A tiny HTTP server on 127.0.0.1 standing in for a language-model server: every request gets the
// configured status and body, and its body is kept for the test to read. It serves on its own
// thread with blocking sockets, so the client under test may block the test's thread.
class FakeModelServer {
public:
    FakeModelServer();
    ~FakeModelServer();

    std::string address() const; // "http://127.0.0.1:<port>"
    void answer(int status, std::string body);
    // An OpenAI chat-completions reply whose message content is `content`.
    void answerContent(const std::string& content);
    // A temporary redirect, which keeps the method and the body, to `location`.
    void redirect(const std::string& location);
    // From now on a request carrying an image gets this status and body instead, as from a
    // server whose model takes no images.
    void refuseImages(int status, std::string body);
    std::vector<std::string> requests() const;
    std::vector<std::string> paths() const;

private:
    void serve();
    void handle(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    int status_ = 200;
    std::string body_;
    std::string location_;
    int imageStatus_ = 0;
    std::string imageBody_;
    std::vector<std::string> requests_;
    std::vector<std::string> paths_;
    std::thread thread_;
};

} // namespace orvane::test
