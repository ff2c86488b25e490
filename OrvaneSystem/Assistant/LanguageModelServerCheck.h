#pragma once
#include "OrvaneSystem/Assistant/OpenAICompatibleLanguageModel.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace orvane {

// What asking a language-model server for the models it serves found.
struct LanguageModelServerCheck {
    enum class Outcome {
        notAllowed,    // no request is made to this address (not https, nor http on this computer)
        noServer,      // nothing listens there, or the host is unknown
        noAnswer,      // the server was not reached in time, or the connection broke
        error,         // the server answered with an HTTP error (`status`)
        notCompatible, // something answered, but not with an OpenAI-compatible model list
        modelMissing,  // the server answers, but its list lacks the model named
        ready,         // the server answers and serves the model named (any, when none is named)
    };
    Outcome outcome = Outcome::notAllowed;
    int status = 0;
    std::vector<std::string> models; // the names the server listed, in its order
    friend bool operator==(const LanguageModelServerCheck&, const LanguageModelServerCheck&) = default;
};

// Asks the server at the endpoint's address for its model list (GET …/v1/models, which
// OpenAI-compatible servers such as llama.cpp's and Ollama's answer without running the model).
// `contact` hears the host before the request goes out. Blocks the calling thread, which runs its
// own event loop meanwhile: call it on a worker.
LanguageModelServerCheck checkLanguageModelServer(const LanguageModelEndpoint& endpoint,
                                                  std::chrono::milliseconds timeout,
                                                  const std::function<void(const std::string& host)>& contact);

} // namespace orvane
