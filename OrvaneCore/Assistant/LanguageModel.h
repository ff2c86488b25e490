#pragma once
#include "OrvaneCore/Assistant/GenerationSchema.h"

#include <memory>
#include <optional>
#include <string>

namespace orvane {

// How a session picks tokens: greedy, or (when unset) the model's own default.
enum class SamplingMode { greedy };

// Temperature and a token limit are never set by the services, so they have no place here.
struct GenerationOptions {
    std::optional<SamplingMode> sampling;
    friend bool operator==(const GenerationOptions&, const GenerationOptions&) = default;
};

// One conversation with the model. It keeps its own transcript: a later question sees the
// earlier exchanges; a failed request adds nothing to it. Every call may throw
// LanguageModelError.
class LanguageModelSession {
public:
    virtual ~LanguageModelSession() = default;
    // A complete value of the schema; the schema is included in the prompt.
    virtual GeneratedContent respond(const std::string& prompt, const GenerationSchema& schema,
                                     const GenerationOptions& options) = 0;
    virtual std::string respond(const std::string& prompt, const GenerationOptions& options) = 0;
};

// The language model the assistant services draft with. Calls block until the model answers, so
// callers make them off the main thread.
class LanguageModel {
public:
    virtual ~LanguageModel() = default;
    virtual bool isAvailable() const = 0;
    // A new session with no tools and the given instructions.
    virtual std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) = 0;
};

} // namespace orvane
