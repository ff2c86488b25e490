#pragma once
#include "OrvaneCore/Assistant/LanguageModel.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace orvane {

// Where the model is served: the base address of an OpenAI-compatible server (for example a
// llama.cpp or Ollama server on this machine, "http://127.0.0.1:8080") and the model's name
// there. An empty address means no model; plain http is taken only for a loopback address.
struct LanguageModelEndpoint {
    std::string address;
    std::string model;
    friend bool operator==(const LanguageModelEndpoint&, const LanguageModelEndpoint&) = default;
};

// The language model through an OpenAI-compatible chat-completions server. A session is the
// message list it sends; typed answers ask for JSON that fits the schema (in the prompt and as the
// response format) and are checked before they are used; images go as data URLs in the message's
// content parts. Requests block the calling thread, which runs its own event loop meanwhile, so
// they are made on worker threads.
class OpenAICompatibleLanguageModel : public LanguageModel {
public:
    // `notice` hears once that the server's model takes no images; `contact` hears the server's host
    // (as the address holds it, percent-encoded) before each request goes out, on the requesting thread.
    explicit OpenAICompatibleLanguageModel(LanguageModelEndpoint endpoint,
                                           std::chrono::milliseconds timeout = std::chrono::minutes(2),
                                           std::function<void(const std::string&)> notice = {},
                                           std::function<void(const std::string& host)> contact = {});

    // A changed setting applies to the sessions made afterwards.
    void setEndpoint(LanguageModelEndpoint endpoint);
    LanguageModelEndpoint endpoint() const;

    // Available when an https address, or an http address on this machine, is set; whether the
    // server answers shows per request.
    bool isAvailable() const override;
    // The chat API says nothing of what a model can see, so the server is asked once for each
    // endpoint with a tiny picture: a model it serves without images refuses it. A server that
    // does not answer is asked again next time.
    bool canSeeImages() override;
    std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) override;

private:
    mutable std::mutex mutex_;
    LanguageModelEndpoint endpoint_;
    std::chrono::milliseconds timeout_;
    std::function<void(const std::string&)> notice_;
    std::function<void(const std::string&)> contact_;
    std::mutex probeMutex_;
    std::optional<std::pair<LanguageModelEndpoint, bool>> imagesTaken_;
};

// The chat-completions address of a server's base address; none unless it is https, or http
// on a loopback address.
std::string chatCompletionsAddress(const std::string& address);
// The host that requests to the server at this base address leave this computer for; none for a
// server on a loopback address, and for an address no request would be made to.
std::optional<std::string> remoteModelHost(const std::string& address);

} // namespace orvane
