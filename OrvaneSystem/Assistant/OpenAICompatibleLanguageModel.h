#pragma once
#include "OrvaneCore/Assistant/LanguageModel.h"

#include <chrono>
#include <memory>
#include <mutex>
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
// response format) and are checked before they are used. Requests block the calling thread, which
// runs its own event loop meanwhile, so they are made on worker threads.
class OpenAICompatibleLanguageModel : public LanguageModel {
public:
    explicit OpenAICompatibleLanguageModel(LanguageModelEndpoint endpoint,
                                           std::chrono::milliseconds timeout = std::chrono::minutes(2));

    // A changed setting applies to the sessions made afterwards.
    void setEndpoint(LanguageModelEndpoint endpoint);
    LanguageModelEndpoint endpoint() const;

    // Available when an https address, or an http address on this machine, is set; whether the
    // server answers shows per request.
    bool isAvailable() const override;
    std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) override;

private:
    mutable std::mutex mutex_;
    LanguageModelEndpoint endpoint_;
    std::chrono::milliseconds timeout_;
};

// The chat-completions address of a server's base address; none unless it is https, or http
// on a loopback address.
std::string chatCompletionsAddress(const std::string& address);

} // namespace orvane
